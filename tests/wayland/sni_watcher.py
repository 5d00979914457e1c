# SPDX-License-Identifier: MIT
"""A StatusNotifierWatcher with a host registered on it, for the suite's private session bus.

It owns org.kde.StatusNotifierWatcher, says a host is present, keeps the list of items
that register, and drops an item whose bus name goes away, as a panel's watcher does.
The suite reads the list and talks to the items itself. Prints "ready" once it owns the name.

  sni_watcher.py --hosts   the watcher has no host of its own: hosts register with it, and
                           it drops one whose bus name goes, as a desktop's watcher does
  sni_watcher.py --host    a host, registered with the watcher on the bus, until it ends
  sni_watcher.py --replace the watcher takes the name over from the one that has it, as a
                           panel started anew does
"""
import os
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

WATCHER = "org.kde.StatusNotifierWatcher"
PROPERTIES = "org.freedesktop.DBus.Properties"

INTROSPECTION = """<node>
 <interface name="org.kde.StatusNotifierWatcher">
  <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
  <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
  <signal name="StatusNotifierHostRegistered"/>
  <signal name="StatusNotifierHostUnregistered"/>
 </interface>
 <interface name="org.freedesktop.DBus.Properties">
  <method name="Get"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
  <method name="GetAll"><arg type="s" direction="in"/><arg type="a{sv}" direction="out"/></method>
 </interface>
 <interface name="org.freedesktop.DBus.Introspectable">
  <method name="Introspect"><arg type="s" direction="out"/></method>
 </interface>
</node>"""


class Watcher(dbus.service.Object):
    def __init__(self, bus, own_host=True):
        super().__init__(bus, "/StatusNotifierWatcher")
        self.bus = bus
        self.items = []  # "busname/path" as a panel keeps them
        self.own_host = own_host
        self.hosts = []  # bus names of the hosts registered
        bus.add_signal_receiver(self.owner_changed, "NameOwnerChanged", dbus.BUS_DAEMON_IFACE)

    @dbus.service.method(dbus.INTROSPECTABLE_IFACE, out_signature="s")
    def Introspect(self):
        return INTROSPECTION

    @dbus.service.method(WATCHER, in_signature="s", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        # An item names either its bus name (served at /StatusNotifierItem) or an object path.
        item = sender + service if service.startswith("/") else service + "/StatusNotifierItem"
        if item not in self.items:
            self.items.append(item)
            self.StatusNotifierItemRegistered(item)

    @dbus.service.method(WATCHER, in_signature="s")
    def RegisterStatusNotifierHost(self, service):
        if service not in self.hosts:
            self.hosts.append(service)
            self.StatusNotifierHostRegistered()

    @dbus.service.signal(WATCHER)
    def StatusNotifierHostRegistered(self):
        pass

    @dbus.service.signal(WATCHER)
    def StatusNotifierHostUnregistered(self):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, item):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemUnregistered(self, item):
        pass

    def owner_changed(self, name, old, new):
        if new:
            return
        if name in self.hosts:
            self.hosts.remove(name)
            if not self.hosts:
                self.StatusNotifierHostUnregistered()
        for item in [i for i in self.items if i.split("/", 1)[0] in (name, old)]:
            self.items.remove(item)
            self.StatusNotifierItemUnregistered(item)

    def properties(self):
        return {
            "RegisteredStatusNotifierItems": dbus.Array(self.items, signature="s"),
            "IsStatusNotifierHostRegistered": dbus.Boolean(self.own_host or bool(self.hosts)),
            "ProtocolVersion": dbus.Int32(0),
        }

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.properties()[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return self.properties() if interface == WATCHER else {}


def host(bus):
    name = dbus.service.BusName("org.kde.StatusNotifierHost-%d" % os.getpid(), bus)
    bus.get_object(WATCHER, "/StatusNotifierWatcher").RegisterStatusNotifierHost(
        name.get_name(), dbus_interface=WATCHER)
    print("ready", flush=True)
    GLib.MainLoop().run()


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    if "--host" in sys.argv:
        return host(bus)
    watcher = Watcher(bus, own_host="--hosts" not in sys.argv)
    # Held for the whole run: the name is released when this object goes.
    name = dbus.service.BusName(WATCHER, bus, allow_replacement=True,
                                replace_existing="--replace" in sys.argv, do_not_queue=True)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del watcher, name


if __name__ == "__main__":
    sys.exit(main())
