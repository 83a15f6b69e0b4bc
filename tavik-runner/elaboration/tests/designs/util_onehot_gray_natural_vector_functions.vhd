library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package vec_pkg is
  type natural_vector is array (natural range <>) of natural;
  subtype t_name is string(1 to 8);
  type t_name_vector is array (natural range <>) of t_name;
  function onehot2bin(oh : std_logic_vector) return unsigned;
  function bin2onehot(b : unsigned; n : positive) return std_logic_vector;
  function bin2gray(b : std_logic_vector) return std_logic_vector;
  function gray2bin(g : std_logic_vector) return std_logic_vector;
  function sum(v : natural_vector) return natural;
  function max(v : natural_vector) return natural;
  function to_string(v : natural_vector) return string;
  function isum(v : natural_vector; i : natural) return natural;
end package;

package body vec_pkg is
  function onehot2bin(oh : std_logic_vector) return unsigned is
    alias x : std_logic_vector(oh'length - 1 downto 0) is oh;
    variable r : unsigned(7 downto 0) := (others => '0');
  begin
    for i in x'range loop
      if x(i) = '1' then
        r := r or to_unsigned(i, r'length);
      end if;
    end loop;
    return r;
  end function;
  function bin2onehot(b : unsigned; n : positive) return std_logic_vector is
    variable r : std_logic_vector(n - 1 downto 0) := (others => '0');
  begin
    r(to_integer(b)) := '1';
    return r;
  end function;
  function bin2gray(b : std_logic_vector) return std_logic_vector is
  begin
    return b xor ('0' & b(b'high downto b'low + 1));
  end function;
  function gray2bin(g : std_logic_vector) return std_logic_vector is
    alias gg : std_logic_vector(g'length - 1 downto 0) is g;
    variable r : std_logic_vector(g'length - 1 downto 0);
  begin
    r(r'high) := gg(gg'high);
    for i in r'high - 1 downto 0 loop
      r(i) := r(i + 1) xor gg(i);
    end loop;
    return r;
  end function;
  function sum(v : natural_vector) return natural is
    variable s : natural := 0;
  begin
    for i in v'range loop s := s + v(i); end loop;
    return s;
  end function;
  function max(v : natural_vector) return natural is
    variable m : natural := 0;
  begin
    for i in v'range loop
      if v(i) > m then m := v(i); end if;
    end loop;
    return m;
  end function;
  function tail(s : string) return string is
  begin
    return s(s'low + 1 to s'high);
  end function;
  function to_string(v : natural_vector) return string is
  begin
    if v'length = 0 then return "()"; end if;
    if v'length = 1 then return "(" & integer'image(v(v'low)) & ")"; end if;
    return "(" & integer'image(v(v'low)) & "," & tail(to_string(v(v'low + 1 to v'high)));
  end function;
  function isum(v : natural_vector; i : natural) return natural is
  begin
    if i = v'low then return v(i); end if;
    return v(i) + isum(v, i - 1);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vec_pkg.all;
entity tb is end;
architecture sim of tb is
  constant widths : natural_vector := (8, 16, 4, 32, 12);
  constant names : t_name_vector(0 to 2) := ("alpha   ", "beta    ", "gamma   ");
begin
  process
    variable oh : std_logic_vector(7 downto 0);
    variable g : std_logic_vector(3 downto 0);
  begin
    report "sum " & integer'image(sum(widths)) & " max " & integer'image(max(widths));
    report "str " & to_string(widths) & " " & to_string(widths(1 to 2)) & " " & to_string(widths(3 to 2));
    report "isum " & integer'image(isum(widths, 3));
    for i in names'range loop
      report "name " & integer'image(i) & " '" & names(i) & "'";
    end loop;
    for i in 0 to 7 loop
      oh := bin2onehot(to_unsigned(i, 3), 8);
      report "oh " & to_string(oh) & " -> " & integer'image(to_integer(onehot2bin(oh)));
    end loop;
    report "oh asc " & integer'image(to_integer(onehot2bin(std_logic_vector'("0010"))));
    for i in 0 to 15 loop
      g := bin2gray(std_logic_vector(to_unsigned(i, 4)));
      report "gray " & integer'image(i) & " " & to_string(g) & " back " & to_hstring(gray2bin(g));
    end loop;
    wait;
  end process;
end;
