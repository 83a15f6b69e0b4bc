-- A parameterised ALU with a self-checking bench: numeric_std signed and unsigned arithmetic, shifts
-- and rotates, resize, std_match, to_01, maximum and minimum, numeric_std_unsigned on
-- std_logic_vector, a selected signal assignment with select?, and a reference model in integers.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity alu is
  generic (width : positive := 8);
  port (
    op : in std_logic_vector(3 downto 0);
    a, b : in std_logic_vector(width - 1 downto 0);
    y : out std_logic_vector(width - 1 downto 0);
    zero, negative : out std_logic;
    class : out std_logic_vector(1 downto 0));
end entity;

architecture rtl of alu is
  signal result : std_logic_vector(width - 1 downto 0) := (others => '0');
begin
  compute : process (all)
    variable sa, sb : signed(width - 1 downto 0);
    variable ua, ub : unsigned(width - 1 downto 0);
    variable amount : natural;
  begin
    sa := signed(a);
    sb := signed(b);
    ua := unsigned(a);
    ub := unsigned(b);
    amount := to_integer(ub(2 downto 0));
    case op is
      when x"0" => result <= std_logic_vector(ua + ub);
      when x"1" => result <= std_logic_vector(sa - sb);
      when x"2" => result <= std_logic_vector(resize(sa * sb, width));
      when x"3" => result <= a and b;
      when x"4" => result <= a or b;
      when x"5" => result <= a xor b;
      when x"6" => result <= std_logic_vector(shift_left(ua, amount));
      when x"7" => result <= std_logic_vector(shift_right(sa, amount));
      when x"8" => result <= std_logic_vector(rotate_left(ua, amount));
      when x"9" => result <= std_logic_vector(rotate_right(ua, amount));
      when x"A" => result <= std_logic_vector(maximum(sa, sb));
      when x"B" => result <= std_logic_vector(minimum(ua, ub));
      when x"C" => result <= std_logic_vector(-sa);
      when x"D" => result <= std_logic_vector(abs sa);
      when x"E" => result <= std_logic_vector(ua sll 1) or std_logic_vector(ub srl 1);
      when others => result <= (others => '0');
    end case;
  end process;

  y <= result;
  zero <= '1' when unsigned(result) = 0 else '0';
  negative <= result(result'high);
  with op select? class <=
    "00" when "00--",
    "01" when "01--",
    "10" when "10--",
    "11" when others;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  constant w : positive := 8;
  signal op : std_logic_vector(3 downto 0) := x"0";
  signal a, b : std_logic_vector(w - 1 downto 0) := (others => '0');
  signal y : std_logic_vector(w - 1 downto 0);
  signal zero, negative : std_logic;
  signal class : std_logic_vector(1 downto 0);

  function floor_div(n, d : integer) return integer is
  begin
    if n >= 0 then
      return n / d;
    end if;
    return -((-n + d - 1) / d);
  end function;

  function model(op : natural; a, b : integer) return integer is
    variable ua : natural := a mod 256;
    variable ub : natural := b mod 256;
    variable r : integer;
  begin
    case op is
      when 0 => r := ua + ub;
      when 1 => r := a - b;
      when 2 => r := a * b;
      when 6 => r := ua * 2 ** (ub mod 8);
      when 7 => r := integer(floor_div(a, 2 ** (ub mod 8)));
      when 10 => r := maximum(a, b);
      when 11 => r := minimum(ua, ub);
      when 12 => r := -a;
      when 13 => r := abs a;
      when others => r := 0;
    end case;
    return r mod 256;
  end function;

begin
  dut : entity work.alu generic map (width => w)
    port map (op => op, a => a, b => b, y => y, zero => zero, negative => negative, class => class);

  process
    type pair_t is array (1 to 2) of integer;
    type pairs_t is array (natural range <>) of pair_t;
    constant pairs : pairs_t := ((5, 3), (-7, 2), (100, 100), (-128, 1), (0, 0), (64, -3));
    constant checked_ops : integer_vector := (0, 1, 2, 6, 7, 10, 11, 12, 13);
    variable errors, checks : natural := 0;
    variable expected : integer;
  begin
    for p in pairs'range loop
      a <= std_logic_vector(to_signed(pairs(p)(1), w));
      b <= std_logic_vector(to_signed(pairs(p)(2), w));
      for k in checked_ops'range loop
        op <= std_logic_vector(to_unsigned(checked_ops(k), 4));
        wait for 1 ns;
        expected := model(checked_ops(k), pairs(p)(1), pairs(p)(2));
        checks := checks + 1;
        if to_integer(unsigned(y)) /= expected then
          errors := errors + 1;
          report "op " & integer'image(checked_ops(k)) & " a=" & integer'image(pairs(p)(1)) & " b="
            & integer'image(pairs(p)(2)) & ": got " & to_hstring(y) & " expected " & integer'image(expected)
            severity error;
        end if;
      end loop;
    end loop;
    a <= x"F0";
    b <= x"3C";
    for o in 3 to 9 loop
      op <= std_logic_vector(to_unsigned(o, 4));
      wait for 1 ns;
      report "op " & integer'image(o) & ": " & to_string(y) & " class " & to_string(class) & " zero " & std_logic'image(zero);
    end loop;
    op <= x"E";
    wait for 1 ns;
    report "sll/srl: " & to_hstring(y) & " class " & to_string(class);
    report "std_match " & boolean'image(std_match(y, "1-1-----")) & " to_01 " & to_string(to_01(unsigned'("1X0H"), '0'))
      & " resize " & to_string(resize(signed'("1010"), 8)) & " " & to_string(resize(unsigned'("1010"), 2));
    report "checks " & integer'image(checks) & " errors " & integer'image(errors);
    wait;
  end process;
end architecture;
