library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use ieee.float_pkg.all;
use std.textio.all;

entity gain_stage is
  generic (type sample_t;
           gain : sample_t;
           function "*"(a, b : sample_t) return sample_t is <>;
           function to_string(x : sample_t) return string is <>);
  port (x : in sample_t; y : out sample_t);
end entity;

architecture rtl of gain_stage is
begin
  y <= x * gain;
  process (y)
  begin
    report "gain_stage " & to_string(y);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
use ieee.float_pkg.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  subtype q4 is sfixed(3 downto -4);
  function "*"(a, b : q4) return q4 is
  begin
    return resize(ieee.fixed_pkg."*"(a, b), q4'high, q4'low);
  end function;
  signal fx_in, fx_out : q4 := to_sfixed(0, 3, -4);
  signal fl_in, fl_out : float32 := to_float(0.0, 8, 23);
  type float_pair is record
    a, b : float32;
  end record;
  type float_pairs is array (natural range <>) of float_pair;
  signal pairs : float_pairs(0 to 2);
begin
  g1 : entity work.gain_stage generic map (sample_t => q4, gain => to_sfixed(1.5, 3, -4))
    port map (x => fx_in, y => fx_out);
  g2 : entity work.gain_stage generic map (sample_t => float32, gain => to_float(-0.5, 8, 23))
    port map (x => fl_in, y => fl_out);

  process
    variable l : line;
    variable sx : sfixed(7 downto -8);
    variable ux : ufixed(7 downto -8);
    variable good : boolean;
    variable slv : std_logic_vector(15 downto 0);
    variable f : float32;
    function clip_image generic (type t; function image(x : t) return string is <>) parameter (x : t)
      return string is
    begin
      return "[" & image(x) & "]";
    end function;
    function img is new clip_image generic map (t => sfixed, image => to_string);
  begin
    fx_in <= to_sfixed(2.25, 3, -4);
    fl_in <= to_float(3.0, 8, 23);
    wait for 1 ns;
    report "fx " & to_string(fx_out) & " fl " & to_string(fl_out);
    sx := to_sfixed(-3.140625, sx);
    write(l, sx);
    write(l, string'(" "));
    hwrite(l, sx);
    write(l, string'(" "));
    owrite(l, sx);
    writeline(output, l);
    l := new string'("0011.0100 1F.8 -");
    read(l, ux(3 downto -4), good);
    report "read " & to_string(ux(3 downto -4)) & " " & boolean'image(good);
    slv := to_slv(sx);
    report "slv " & to_hstring(slv) & " back " & to_string(to_sfixed(slv, 7, -8));
    report "signed " & integer'image(to_integer(signed(to_slv(sx)))) & " high/low " &
           integer'image(sfixed_high(sx'high, sx'low, '*', 3, -4)) & " " & integer'image(sfixed_low(sx'high, sx'low, '/', 3, -4));
    report "divide " & to_string(divide(to_sfixed(1.0, 3, -4), to_sfixed(3.0, 3, -4))) &
           " reciprocal " & to_string(reciprocal(to_ufixed(3.0, 3, -4))) &
           " scalb " & to_string(scalb(sx, 2)) & " leftmost " & integer'image(find_leftmost(sx, '0'));
    report "mod " & to_string(to_sfixed(-7.5, 4, -2) mod to_sfixed(2.0, 3, -2)) &
           " rem " & to_string(to_sfixed(-7.5, 4, -2) rem to_sfixed(2.0, 3, -2));
    report img(sx) & " " & img(to_sfixed(1.5, 2, -2));
    pairs(0) <= (to_float(1.0, 8, 23), to_float(2.0, 8, 23));
    pairs(1) <= (to_float(-1.0, 8, 23), to_float(0.5, 8, 23));
    pairs(2).a <= to_float(7.0, 8, 23);
    pairs(2).b <= to_float(0.25, 8, 23);
    wait for 1 ns;
    for i in pairs'range loop
      f := pairs(i).a * pairs(i).b + pairs(i).a;
      report "pair " & integer'image(i) & " " & real'image(to_real(f)) & " " & boolean'image(pairs(i).a >= pairs(i).b);
    end loop;
    f := to_float(to_signed(-1234, 16), f);
    report "from signed " & real'image(to_real(f)) & " to unsigned " & to_hstring(to_unsigned(to_float(300.7, f), 12));
    f := to_float(to_sfixed(-1.5, 3, -4), 8, 23);
    report "from sfixed " & to_string(f);
    report "fixed from float " & to_string(to_ufixed(to_float(5.75, f), 3, -2));
    std.env.stop;
    wait;
  end process;
end architecture;
