package convert is
  function parse generic (type t; function from_digit (d : natural) return t; function add (a, b : t) return t;
                          function times_ten (a : t) return t)
    parameter (s : string) return t;
end package;
package body convert is
  function parse generic (type t; function from_digit (d : natural) return t; function add (a, b : t) return t;
                          function times_ten (a : t) return t)
    parameter (s : string) return t is
    variable r : t := from_digit(0);
  begin
    for i in s'range loop
      r := add(times_ten(r), from_digit(character'pos(s(i)) - character'pos('0')));
    end loop;
    return r;
  end function;
end package body;

entity apply is
  generic (function f (s : string) return integer; function g (s : string) return real; text : string);
end entity;
architecture a of apply is
begin
  process begin
    report text & " int " & integer'image(f(text)) & " real " & real'image(g(text));
    wait;
  end process;
end architecture;

entity tb is end entity;
architecture a of tb is
  function idig (d : natural) return integer is begin return d; end function;
  function iadd (a, b : integer) return integer is begin return a + b; end function;
  function iten (a : integer) return integer is begin return 10 * a; end function;
  function rdig (d : natural) return real is begin return real(d) / 2.0; end function;
  function radd (a, b : real) return real is begin return a + b; end function;
  function rten (a : real) return real is begin return 10.0 * a; end function;
  function parse is new work.convert.parse generic map (t => integer, from_digit => idig, add => iadd, times_ten => iten);
  function parse is new work.convert.parse generic map (t => real, from_digit => rdig, add => radd, times_ten => rten);
  constant n : integer := parse("123");
  constant x : real := parse("24");
begin
  u : entity work.apply generic map (f => parse, g => parse, text => "406");
  process begin
    report integer'image(n) & " " & real'image(x) & " " & integer'image(parse("7") + 1);
    assert n = 123 and x = 12.0 and parse("7") + 1 = 8 severity failure;
    wait;
  end process;
end architecture;
