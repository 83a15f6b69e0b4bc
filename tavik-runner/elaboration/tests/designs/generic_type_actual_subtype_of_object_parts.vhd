-- The actual of a generic type is `x'SUBTYPE` of a part of an object: an element of an array signal, a
-- field of a record signal, an element of an array constant; it denotes the part's subtype, not the whole
-- object's, so the port of that type takes the part as its actual.
library ieee;
use ieee.std_logic_1164.all;
entity holder is
  generic (type T; function img (x : T) return string; function bounds (x : T) return string);
  port (x : in T);
end entity;
architecture a of holder is
begin
  process
  begin
    wait for 1 ns;
    report img(x) & bounds(x);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture sim of tb is
  type rec is record
    f : std_logic_vector(5 downto 3);
    g : integer;
  end record;
  subtype byte is std_logic_vector(7 downto 0);
  type bytes is array (0 to 1) of byte;
  type rows is array (0 to 1) of bit_vector(1 to 3);
  signal bb : bytes := (x"12", x"34");
  signal r : rec := ("101", 4);
  signal m : rows := ("110", "011");
  signal whole : std_logic_vector(3 downto 0) := "1001";
  constant K : bytes := (x"ab", x"cd");
  function slv_bounds (x : std_logic_vector) return string is
  begin
    return " length " & integer'image(x'length) & " left " & integer'image(x'left);
  end function;
  function bv_bounds (x : bit_vector) return string is
  begin
    return " length " & integer'image(x'length) & " left " & integer'image(x'left);
  end function;
begin
  element : entity work.holder generic map (T => bb(1)'subtype, img => to_hstring, bounds => slv_bounds) port map (bb(1));
  field : entity work.holder generic map (T => r.f'subtype, img => to_string, bounds => slv_bounds) port map (r.f);
  row : entity work.holder generic map (T => m(0)'subtype, img => to_string, bounds => bv_bounds) port map (m(0));
  constant_element : entity work.holder generic map (T => K(1)'subtype, img => to_hstring, bounds => slv_bounds) port map (K(1));
  whole_signal : entity work.holder generic map (T => whole'subtype, img => to_string, bounds => slv_bounds) port map (whole);
end architecture;
