-- Random stimulus from ieee.math_real.uniform drives a small ALU; a
-- reference model written with integers checks every result, and the
-- operation mix is tallied per opcode.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity alu is
  port (a, b : in std_logic_vector(7 downto 0); op : in std_logic_vector(1 downto 0);
        y : out std_logic_vector(7 downto 0); carry : out std_logic);
end entity;

architecture rtl of alu is
begin
  process (all)
    variable wide : unsigned(8 downto 0);
  begin
    case op is
      when "00" => wide := ('0' & unsigned(a)) + unsigned(b);
      when "01" => wide := ('0' & unsigned(a)) - unsigned(b);
      when "10" => wide := '0' & (unsigned(a) and unsigned(b));
      when others => wide := '0' & unsigned(a(6 downto 0) & a(7));
    end case;
    y <= std_logic_vector(wide(7 downto 0));
    carry <= wide(8);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture bench of tb is
  signal a, b, y : std_logic_vector(7 downto 0);
  signal op : std_logic_vector(1 downto 0);
  signal carry : std_logic;
begin
  dut : entity work.alu port map (a, b, op, y, carry);

  process
    variable seed1 : positive := 17;
    variable seed2 : positive := 4242;
    type tally_t is array (0 to 3) of natural;
    variable tally : tally_t := (others => 0);
    variable ia, ib, iop, expect, expect_c : integer;
    variable errors : natural := 0;
    variable sum_r, r : real := 0.0;
    variable min_r : real := 1.0;
    variable max_r : real := 0.0;

    impure function rand_int(lo, hi : integer) return integer is
      variable x : real;
    begin
      uniform(seed1, seed2, x);
      return lo + integer(floor(x * real(hi - lo + 1)));
    end function;
  begin
    for i in 1 to 400 loop
      ia := rand_int(0, 255);
      ib := rand_int(0, 255);
      iop := rand_int(0, 3);
      tally(iop) := tally(iop) + 1;
      a <= std_logic_vector(to_unsigned(ia, 8));
      b <= std_logic_vector(to_unsigned(ib, 8));
      op <= std_logic_vector(to_unsigned(iop, 2));
      wait for 1 ns;
      case iop is
        when 0 => expect := (ia + ib) mod 256; expect_c := (ia + ib) / 256;
        when 1 => expect := (ia - ib) mod 256; expect_c := boolean'pos(ia < ib);
        when 2 => expect := to_integer(to_unsigned(ia, 8) and to_unsigned(ib, 8)); expect_c := 0;
        when others => expect := (ia * 2) mod 256 + ia / 128; expect_c := 0;
      end case;
      if to_integer(unsigned(y)) /= expect or carry /= std_logic'val(2 + expect_c) then
        errors := errors + 1;
        report "op " & integer'image(iop) & " a=" & integer'image(ia) & " b=" & integer'image(ib) &
          " y=" & integer'image(to_integer(unsigned(y))) & " expected " & integer'image(expect) severity error;
      end if;
    end loop;
    for i in 1 to 1000 loop
      uniform(seed1, seed2, r);
      sum_r := sum_r + r;
      min_r := realmin(min_r, r);
      max_r := realmax(max_r, r);
    end loop;
    report "op mix " & integer'image(tally(0)) & " " & integer'image(tally(1)) & " " &
      integer'image(tally(2)) & " " & integer'image(tally(3));
    report "mean " & real'image(round(sum_r) / 1000.0) & " in range " &
      boolean'image(min_r > 0.0 and max_r < 1.0) & " seeds " & integer'image(seed1) & " " & integer'image(seed2);
    report "sqrt(2)=" & real'image(sqrt(2.0)) & " log2(1024)=" & real'image(log2(1024.0)) &
      " ceil(-1.5)=" & real'image(ceil(-1.5)) & " sign(-3.0)=" & real'image(sign(-3.0));
    report "errors " & integer'image(errors);
    wait;
  end process;
end architecture;
