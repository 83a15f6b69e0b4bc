-- A command interpreter bench: commands as strings dispatched by a case statement on a fixed-width
-- string, an enumeration with character literals and extended identifiers printed through 'image and
-- read back through 'value, labelled nested loops with next/exit when, overloads told apart by their
-- result type, named association with defaults, and a DUT whose port map carries expressions
-- (not, a function call, a conversion) and an open output.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder is
  port (a, b : in unsigned(7 downto 0); cin : in std_logic; sum : out unsigned(7 downto 0); cout : out std_logic);
end entity;

architecture rtl of adder is
  signal wide : unsigned(8 downto 0);
begin
  wide <= ('0' & a) + ('0' & b) + ("" & cin);
  sum <= wide(7 downto 0);
  cout <= wide(8);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  type token_t is ('+', '-', nop, \Load Imm\, \halt!\);
  signal a, b, sum : unsigned(7 downto 0) := (others => '0');
  signal carry_in : boolean := false;

  function to_sl(x : boolean) return std_logic is
  begin
    if x then
      return '1';
    end if;
    return '0';
  end function;

  function parse(s : string) return integer is
  begin
    return integer'value(s);
  end function;
  function parse(s : string) return token_t is
  begin
    return token_t'value(s);
  end function;

  function scaled(x : integer; factor : integer := 2; bias : integer := 0) return integer is
  begin
    return x * factor + bias;
  end function;
begin
  dut : entity work.adder
    port map (a => a, b => not b, cin => to_sl(carry_in), sum => sum, cout => open);

  main : process
    type program_t is array (natural range <>) of string(1 to 4);
    constant program : program_t := ("add ", "sub ", "nop ", "add ", "halt", "sub ");
    variable acc : integer := 10;
    variable t : token_t;
    variable n : integer;
    variable found : natural := 0;
  begin
    for i in program'range loop
      case program(i) is
        when "add " => acc := acc + 5;
        when "sub " => acc := acc - 3;
        when "halt" => report "halt at step " & integer'image(i); exit;
        when others => null;
      end case;
      report "step " & integer'image(i) & " " & program(i) & "-> " & integer'image(acc);
    end loop;

    for tk in token_t loop
      report "token " & token_t'image(tk) & " pos " & integer'image(token_t'pos(tk)) & " round trip " &
        boolean'image(token_t'value(token_t'image(tk)) = tk);
    end loop;
    t := parse("\Load Imm\");
    n := parse(" -17 ");
    report "parsed " & token_t'image(t) & " and " & integer'image(n) & ", '+' is " & token_t'image(parse("'+'"));
    report "defaults " & integer'image(scaled(5)) & " " & integer'image(scaled(5, bias => 1)) & " " &
      integer'image(scaled(bias => -1, x => 4)) & " " & integer'image(scaled(3, 10, 7));

    outer : for r in 1 to 9 loop
      inner : for c in 1 to 9 loop
        next outer when c > r;
        next when (r * c) mod 2 = 1;
        found := found + 1;
        exit outer when r * c > 40;
      end loop inner;
    end loop outer;
    report "even products before the first above 40: " & integer'image(found);

    a <= to_unsigned(100, 8);
    b <= to_unsigned(30, 8);
    carry_in <= true;
    wait for 1 ns;
    report "a - b through not b and carry in: " & integer'image(to_integer(sum));
    carry_in <= false;
    wait for 1 ns;
    report "without carry: " & integer'image(to_integer(sum));
    wait;
  end process;
end architecture;
