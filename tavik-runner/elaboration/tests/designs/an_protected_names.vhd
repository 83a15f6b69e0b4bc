-- A protected method named as a package function hides it inside the body; methods overloaded by
-- parameter type; slices of function results.
library ieee;
use ieee.std_logic_1164.all;
package pt_pkg is
  function name return string;
  type named_t is protected
    procedure set(s : string);
    impure function name return string;
    impure function length return natural;
    impure function pick(i : natural) return character;
    impure function pick(s : string) return natural;
  end protected;
end package;
package body pt_pkg is
  function name return string is
  begin
    return "package";
  end function;
  type named_t is protected body
    variable v : string(1 to 8) := (others => '.');
    variable n : natural := 0;
    procedure set(s : string) is
    begin
      n := s'length;
      v(1 to n) := s;
    end procedure;
    impure function name return string is
    begin
      return v(1 to n);
    end function;
    impure function length return natural is
    begin
      return n;
    end function;
    impure function pick(i : natural) return character is
    begin
      return name(i);
    end function;
    impure function pick(s : string) return natural is
    begin
      for i in 1 to n loop
        if v(i) = s(s'left) then
          return i;
        end if;
      end loop;
      return 0;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.pt_pkg.all;
entity tb is end;
architecture sim of tb is
  shared variable obj : named_t;
begin
  process
    variable word : std_logic_vector(3 downto 0) := "10ZX";
    variable n_chars : natural;
  begin
    obj.set("vhdl");
    n_chars := obj.length;
    report obj.name & " " & integer'image(n_chars) & " " & integer'image(obj.length) & " " & obj.pick(2) &
      " " & integer'image(obj.pick("d")) & " " & name &
      " " & to_string(word)(2 to 3) & " " & obj.name(3 to 4);
    wait;
  end process;
end;
