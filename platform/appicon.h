// SPDX-License-Identifier: MIT
// The program's own icon, drawn in code so every size stays sharp.
#pragma once

class QIcon;
class QImage;

QIcon AppIcon();
QImage RenderAppIcon(int size);
