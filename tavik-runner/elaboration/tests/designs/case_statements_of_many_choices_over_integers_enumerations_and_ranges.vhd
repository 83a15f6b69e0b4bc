-- Case statements of many choices: integers with ranges and gaps, an enumeration with lists, ranges and
-- subtype names, integer extremes, characters and a selected signal assignment; each selector value's
-- alternative is folded into a checksum and a few are reported.
entity tb is end entity;
architecture a of tb is
  type colour is (c00, c01, c02, c03, c04, c05, c06, c07, c08, c09, c10, c11, c12, c13, c14, c15, c16, c17, c18, c19, c20, c21, c22, c23, c24, c25, c26, c27, c28, c29, c30, c31, c32, c33, c34, c35, c36, c37, c38, c39);
  subtype warm is colour range c20 to c27;
  signal sel : integer := 0;
  signal picked : integer := 0;
  function by_integer(s : integer) return integer is
  begin
    case s is
      when -40 => return 0;
      when -38 => return 1;
      when -37 | -35 | -28 => return 2;
      when -27 to -24 => return 3;
      when -21 => return 4;
      when -16 downto -20 => return 5;
      when -15 => return 6;
      when -13 => return 7;
      when -12 => return 8;
      when -11 => return 9;
      when -9 to -6 => return 10;
      when -3 => return 11;
      when -2 => return 12;
      when 0 => return 13;
      when 1 => return 14;
      when 2 | 4 | 11 => return 15;
      when 16 downto 12 => return 16;
      when 17 to 20 => return 17;
      when 23 => return 18;
      when 25 => return 19;
      when 26 => return 20;
      when 27 => return 21;
      when 29 => return 22;
      when 30 => return 23;
      when 31 to 34 => return 24;
      when 37 => return 25;
      when 38 => return 26;
      when 43 downto 39 => return 27;
      when 44 | 46 | 53 => return 28;
      when 54 => return 29;
      when 55 => return 30;
      when 57 to 60 => return 31;
      when 63 => return 32;
      when 64 => return 33;
      when 66 => return 34;
      when 67 => return 35;
      when 68 => return 36;
      when 70 => return 37;
      when 71 to 74 => return 38;
      when 77 => return 39;
      when 79 => return 40;
      when 80 | 82 | 89 => return 41;
      when 90 => return 42;
      when 92 => return 43;
      when 93 => return 44;
      when 94 to 97 => return 45;
      when 100 => return 46;
      when 101 => return 47;
      when 102 => return 48;
      when 108 downto 104 => return 49;
      when 109 => return 50;
      when 110 => return 51;
      when 112 to 115 => return 52;
      when 118 => return 53;
      when 119 | 121 | 128 => return 54;
      when 129 => return 55;
      when 130 => return 56;
      when 131 => return 57;
      when 133 => return 58;
      when 134 to 137 => return 59;
      when 144 downto 140 => return 60;
      when 145 => return 61;
      when 146 => return 62;
      when 147 => return 63;
      when 149 => return 64;
      when 150 => return 65;
      when 151 to 154 => return 66;
      when 157 | 159 | 166 => return 67;
      when 167 => return 68;
      when 168 => return 69;
      when 170 => return 70;
      when 175 downto 171 => return 71;
      when 176 => return 72;
      when 178 to 181 => return 73;
      when 184 => return 74;
      when 185 => return 75;
      when 187 => return 76;
      when 188 => return 77;
      when 189 => return 78;
      when 191 => return 79;
      when 192 to 195 => return 80;
      when 198 => return 81;
      when 204 downto 200 => return 82;
      when 205 => return 83;
      when 206 => return 84;
      when 208 => return 85;
      when 209 => return 86;
      when 210 to 213 => return 87;
      when 216 => return 88;
      when 217 => return 89;
      when 218 => return 90;
      when 220 => return 91;
      when 221 => return 92;
      when 226 downto 222 => return 93;
      when 227 to 230 => return 94;
      when 233 => return 95;
      when 234 => return 96;
      when 236 => return 97;
      when 237 => return 98;
      when 238 => return 99;
      when 240 => return 100;
      when 241 to 244 => return 101;
      when 247 => return 102;
      when 249 => return 103;
      when 254 downto 250 => return 104;
      when 255 => return 105;
      when 257 | 259 | 266 => return 106;
      when 267 => return 107;
      when 268 to 271 => return 108;
      when 274 => return 109;
      when 275 => return 110;
      when 276 => return 111;
      when 278 => return 112;
      when 279 => return 113;
      when 280 => return 114;
      when 282 to 285 => return 115;
      when 288 => return 116;
      when 289 => return 117;
      when 291 => return 118;
      when 292 | 294 | 301 => return 119;
      when 302 => return 120;
      when 304 => return 121;
      when 305 to 308 => return 122;
      when 311 => return 123;
      when 313 => return 124;
      when 314 => return 125;
      when 319 downto 315 => return 126;
      when 320 => return 127;
      when 321 => return 128;
      when 322 to 325 => return 129;
      when 328 => return 130;
      when 329 => return 131;
      when 330 | 332 | 339 => return 132;
      when 340 => return 133;
      when 341 => return 134;
      when 342 => return 135;
      when 344 to 347 => return 136;
      when 354 downto 350 => return 137;
      when 355 => return 138;
      when 357 => return 139;
      when 358 => return 140;
      when 359 => return 141;
      when 361 => return 142;
      when 362 to 365 => return 143;
      when 368 => return 144;
      when 370 | 372 | 379 => return 145;
      when 380 => return 146;
      when 381 => return 147;
      when 387 downto 383 => return 148;
      when 388 => return 149;
      when 389 to 392 => return 150;
      when 395 => return 151;
      when 396 => return 152;
      when 397 => return 153;
      when 399 => return 154;
      when 400 => return 155;
      when 401 => return 156;
      when 403 to 406 => return 157;
      when 409 | 411 | 418 => return 158;
      when 423 downto 419 => return 159;
      when 424 => return 160;
      when 425 => return 161;
      when 426 => return 162;
      when 428 => return 163;
      when 429 to 432 => return 164;
      when 435 => return 165;
      when 437 => return 166;
      when 438 => return 167;
      when 439 => return 168;
      when 441 => return 169;
      when 446 downto 442 => return 170;
      when 447 to 450 => return 171;
      when 453 => return 172;
      when 454 => return 173;
      when 455 => return 174;
      when 457 => return 175;
      when 458 => return 176;
      when 459 => return 177;
      when 461 to 464 => return 178;
      when 467 => return 179;
      when 468 => return 180;
      when 474 downto 470 => return 181;
      when 475 => return 182;
      when 476 => return 183;
      when 478 | 480 | 487 => return 184;
      when 488 to 491 => return 185;
      when 494 => return 186;
      when 496 => return 187;
      when 497 => return 188;
      when 498 => return 189;
      when 500 => return 190;
      when 501 => return 191;
      when 502 to 505 => return 192;
      when 508 => return 193;
      when 509 => return 194;
      when 510 => return 195;
      when 512 => return 196;
      when 513 | 515 | 522 => return 197;
      when 523 => return 198;
      when 525 to 528 => return 199;
      when 531 => return 200;
      when 532 => return 201;
      when 534 => return 202;
      when 539 downto 535 => return 203;
      when 540 => return 204;
      when 542 => return 205;
      when 543 to 546 => return 206;
      when 549 => return 207;
      when 551 => return 208;
      when 552 => return 209;
      when 553 | 555 | 562 => return 210;
      when 563 => return 211;
      when 564 => return 212;
      when 565 to 568 => return 213;
      when 575 downto 571 => return 214;
      when 576 => return 215;
      when 577 => return 216;
      when 579 => return 217;
      when 580 => return 218;
      when 581 => return 219;
      when 583 to 586 => return 220;
      when 589 => return 221;
      when 590 => return 222;
      when 592 | 594 | 601 => return 223;
      when 602 => return 224;
      when 607 downto 603 => return 225;
      when 608 => return 226;
      when 609 to 612 => return 227;
      when 615 => return 228;
      when 617 => return 229;
      when 618 => return 230;
      when 619 => return 231;
      when 621 => return 232;
      when 622 => return 233;
      when 623 to 626 => return 234;
      when 629 => return 235;
      when 634 downto 630 => return 236;
      when 635 => return 237;
      when 637 => return 238;
      when 638 => return 239;
      when 639 => return 240;
      when 641 to 644 => return 241;
      when 647 => return 242;
      when 648 => return 243;
      when 650 => return 244;
      when 651 => return 245;
      when 652 => return 246;
      when 658 downto 654 => return 247;
      when 659 to 662 => return 248;
      when 665 | 667 | 674 => return 249;
      when 675 => return 250;
      when 676 => return 251;
      when 677 => return 252;
      when 679 => return 253;
      when 680 => return 254;
      when 681 to 684 => return 255;
      when 687 => return 256;
      when 688 => return 257;
      when 693 downto 689 => return 258;
      when 694 => return 259;
      when 695 => return 260;
      when 696 => return 261;
      when 698 to 701 => return 262;
      when 704 => return 263;
      when 705 => return 264;
      when 707 => return 265;
      when 708 => return 266;
      when 709 => return 267;
      when 711 => return 268;
      when 712 to 715 => return 269;
      when 718 => return 270;
      when 720 => return 271;
      when 721 => return 272;
      when 722 => return 273;
      when 724 => return 274;
      when 725 | 727 | 734 => return 275;
      when 735 to 738 => return 276;
      when 741 => return 277;
      when 742 => return 278;
      when 743 => return 279;
      when 749 downto 745 => return 280;
      when 750 => return 281;
      when 751 => return 282;
      when 753 to 756 => return 283;
      when 759 => return 284;
      when 760 => return 285;
      when 762 => return 286;
      when 763 => return 287;
      when 764 | 766 | 773 => return 288;
      when 774 => return 289;
      when 775 to 778 => return 290;
      when 785 downto 781 => return 291;
      when 786 => return 292;
      when 787 => return 293;
      when 788 => return 294;
      when 790 => return 295;
      when 791 => return 296;
      when 792 to 795 => return 297;
      when 798 => return 298;
      when 799 => return 299;
      when others => return -1;
    end case;
  end function;
  function by_colour(c : colour) return integer is
  begin
    case c is
      when c00 | c03 | c39 => return 1;
      when c01 to c02 => return 2;
      when warm => return 3;
      when c04 => return 4;
      when c05 | c07 | c09 => return 5;
      when c06 | c08 => return 6;
      when c10 to c14 => return 7;
      when c15 => return 8;
      when c16 | c17 => return 9;
      when c18 => return 10;
      when c19 => return 11;
      when c28 downto c28 => return 12;
      when c29 to c30 | c32 => return 13;
      when c31 => return 14;
      when c33 to c38 => return 15;
    end case;
  end function;
  function by_extreme(s : integer) return integer is
  begin
    case s is
      when integer'low => return 1;
      when integer'low + 1 to -1000001 => return 2;
      when -1000000 to -1 => return 3;
      when 0 => return 4;
      when 100 => return 5;
      when 200 => return 6;
      when 300 => return 7;
      when 400 => return 8;
      when 500 => return 9;
      when 600 => return 10;
      when 700 => return 11;
      when 800 => return 12;
      when 900 => return 13;
      when 1000 => return 14;
      when 1100 => return 15;
      when integer'high - 10 to integer'high - 1 => return 20;
      when integer'high => return 21;
      when others => return 22;
    end case;
  end function;
  function by_character(c : character) return integer is
  begin
    case c is
      when 'b' => return 10;
      when 'c' => return 11;
      when 'd' => return 12;
      when 'f' => return 13;
      when 'g' => return 14;
      when 'h' => return 15;
      when 'j' => return 16;
      when 'k' => return 17;
      when 'l' => return 18;
      when 'm' => return 19;
      when 'n' => return 20;
      when 'p' => return 21;
      when 'q' => return 22;
      when 'r' => return 23;
      when 's' => return 24;
      when 't' => return 25;
      when 'v' => return 26;
      when 'w' => return 27;
      when 'x' => return 28;
      when 'y' => return 29;
      when 'z' => return 30;
      when 'a' | 'e' | 'i' | 'o' | 'u' => return 1;
      when 'A' to 'Z' => return 2;
      when '0' to '9' => return 3;
      when others => return 0;
    end case;
  end function;
begin
  with sel select picked <=
    1 when 0 to 2,
    4 when 5 to 7,
    7 when 10 to 12,
    10 when 15 to 17,
    13 when 20 to 22,
    16 when 25 to 27,
    19 when 30 to 32,
    22 when 35 to 37,
    25 when 40 to 42,
    28 when 45 to 47,
    31 when 50 to 52,
    34 when 55 to 57,
    37 when 60 to 62,
    40 when 65 to 67,
    43 when 70 to 72,
    46 when 75 to 77,
    49 when 80 to 82,
    52 when 85 to 87,
    55 when 90 to 92,
    58 when 95 to 97,
    -5 when others;
  process
    variable sum, n : integer := 0;
  begin
    for s in -50 to 1750 loop
      n := by_integer(s);
      sum := (sum * 31 + n + 7) mod 1000003;
      if s mod 250 = 0 then report "integer " & integer'image(s) & " -> " & integer'image(n); end if;
    end loop;
    report "integer sum " & integer'image(sum);
    sum := 0;
    for c in colour loop
      sum := sum * 3 + by_colour(c);
      sum := sum mod 1000003;
    end loop;
    report "colour sum " & integer'image(sum) & " c25 -> " & integer'image(by_colour(c25));
    for s in 0 to 6 loop
      report "extreme " & integer'image(by_extreme(integer'low + s)) & " " &
        integer'image(by_extreme(integer'high - s)) & " " & integer'image(by_extreme(s * 100 - 300)) & " " &
        integer'image(by_extreme(-1000004 + s)) & " " & integer'image(by_extreme(s * 50 - 150));
    end loop;
    sum := 0;
    for c in character loop
      sum := (sum * 7 + by_character(c)) mod 1000003;
    end loop;
    report "character sum " & integer'image(sum) & " q -> " & integer'image(by_character('q'));
    sum := 0;
    for s in -2 to 101 loop
      sel <= s;
      wait for 1 ns;
      sum := (sum * 5 + picked + 6) mod 1000003;
    end loop;
    report "selected sum " & integer'image(sum);
    wait;
  end process;
end architecture;
