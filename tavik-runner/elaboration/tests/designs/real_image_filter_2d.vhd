-- A 3x3 image filter with a line-buffer architecture and a bench that models it with
-- two-dimensional arrays: unconstrained 2-D array types, 'range(2) and 'length(2), nested
-- aggregates, a case generate choosing the border mode, an if-generate with an else branch, a block
-- with its own generics and ports, and a concurrent procedure call.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package image_pkg is
  type image_t is array (natural range <>, natural range <>) of natural range 0 to 255;
  type kernel_t is array (-1 to 1, -1 to 1) of integer;
  type border_t is (zero, clamp);
  constant blur : kernel_t := ((1, 2, 1), (2, 4, 2), (1, 2, 1));
  constant edge : kernel_t := ((0, -1, 0), (-1, 4, -1), (0, -1, 0));
  function apply(img : image_t; k : kernel_t; border : border_t; shift : natural) return image_t;
  procedure print(img : image_t; title : string);
end package;

package body image_pkg is
  function pixel(img : image_t; r, c : integer; border : border_t) return integer is
    variable rr, cc : integer;
  begin
    rr := r;
    cc := c;
    if border = zero and (r < img'low(1) or r > img'high(1) or c < img'low(2) or c > img'high(2)) then
      return 0;
    end if;
    rr := maximum(img'low(1), minimum(img'high(1), r));
    cc := maximum(img'low(2), minimum(img'high(2), c));
    return img(rr, cc);
  end function;

  function apply(img : image_t; k : kernel_t; border : border_t; shift : natural) return image_t is
    variable result : image_t(img'range(1), img'range(2));
    variable acc : integer;
  begin
    for r in img'range(1) loop
      for c in img'range(2) loop
        acc := 0;
        for dr in k'range(1) loop
          for dc in k'range(2) loop
            acc := acc + k(dr, dc) * pixel(img, r + dr, c + dc, border);
          end loop;
        end loop;
        result(r, c) := maximum(0, minimum(255, acc / 2 ** shift));
      end loop;
    end loop;
    return result;
  end function;

  procedure print(img : image_t; title : string) is
    variable row : line;
  begin
    report title & " (" & integer'image(img'length(1)) & "x" & integer'image(img'length(2)) & ")";
    for r in img'range(1) loop
      for c in img'range(2) loop
        write(row, ' ' & integer'image(img(r, c)));
      end loop;
      report row.all;
      deallocate(row);
    end loop;
  end procedure;
end package body;

use std.textio.all;
use work.image_pkg.all;

entity tb is
  generic (border : border_t := clamp; use_edge : boolean := true);
end entity;

architecture model of tb is
  constant picture : image_t(0 to 3, 0 to 4) := (
    (10, 10, 10, 200, 200),
    (10, 10, 10, 200, 200),
    (10, 10, 200, 200, 200),
    (10, 200, 200, 200, 200));
  signal start : boolean := false;

  procedure announce(signal go : in boolean; name : string) is
  begin
    if go then
      report "filter " & name & " started";
    end if;
  end procedure;
begin
  announce(start, "model");

  modes : case border generate
    when zero_border : zero =>
      process begin report "border mode zero"; wait; end process;
    when clamp_border : clamp =>
      process begin report "border mode clamp"; wait; end process;
  end generate;

  filters : if edges : use_edge generate
    stage : block
      generic (k : kernel_t; shift : natural);
      generic map (k => edge, shift => 0);
      port (img : in image_t; go : in boolean);
      port map (img => picture, go => start);
    begin
      process
      begin
        wait until go;
        print(apply(img, k, border, shift), "edges");
        wait;
      end process;
    end block;
  elsif blurs : not use_edge generate
    process
    begin
      wait until start;
      print(apply(picture, blur, border, 4), "blurred");
      wait;
    end process;
  end generate;

  process
  begin
    print(picture, "input");
    start <= true;
    wait for 1 ns;
    print(apply(picture, blur, zero, 4), "blurred with zero border");
    wait;
  end process;
end architecture;
