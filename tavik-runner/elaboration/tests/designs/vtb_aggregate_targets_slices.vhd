-- Aggregate targets of variable and signal assignments, aggregates that mix slices with others,
-- element-wise shifts through slices and concatenation, and a packer/unpacker of a header record
-- checked by a round trip.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type header_t is record
    version : std_logic_vector(1 downto 0);
    kind : std_logic_vector(3 downto 0);
    length : unsigned(9 downto 0);
  end record;

  function pack(h : header_t) return std_logic_vector is
  begin
    return h.version & h.kind & std_logic_vector(h.length);
  end function;

  function unpack(v : std_logic_vector(15 downto 0)) return header_t is
    variable h : header_t;
  begin
    (h.version, h.kind) := v(15 downto 10);
    h.length := unsigned(v(9 downto 0));
    return h;
  end function;

  signal hi, lo : std_logic_vector(3 downto 0);
  signal carry : std_logic;
  signal sum : std_logic_vector(3 downto 0);
begin
  process
    variable h, back : header_t;
    variable word : std_logic_vector(15 downto 0);
    variable a, b : std_logic_vector(3 downto 0);
    variable c : std_logic;
    variable r : std_logic_vector(11 downto 0);
    variable fails : natural := 0;
  begin
    h := (version => "10", kind => x"C", length => to_unsigned(517, 10));
    word := pack(h);
    back := unpack(word);
    report "packed " & to_hstring(word) & " round trip " & boolean'image(back = h);
    (a, b) := std_logic_vector'(x"5A");
    report "split a=" & to_string(a) & " b=" & to_string(b);
    (c, a) := std_logic_vector'("1" & b);
    report "c=" & std_logic'image(c) & " a=" & to_string(a);
    r := (11 downto 8 => '1', 3 downto 0 => "1001", others => '0');
    report "mixed aggregate " & to_string(r);
    r := (r(3 downto 0), r(11 downto 8), x"F");
    report "slice aggregate " & to_string(r);
    r := r(10 downto 0) & r(11);
    report "rotated " & to_string(r) & " middle nibble " & to_string(r(7 downto 4));
    (hi, lo) <= std_logic_vector'(x"3E");
    wait for 1 ns;
    (carry, sum) <= std_logic_vector(resize(unsigned(hi), 5) + resize(unsigned(lo), 5));
    wait for 1 ns;
    report "hi=" & to_hstring(hi) & " lo=" & to_hstring(lo) & " carry=" & std_logic'image(carry) & " sum=" &
      to_hstring(sum);
    for v in 0 to 1023 loop
      h.length := to_unsigned(v, 10);
      h.kind := std_logic_vector(to_unsigned(v mod 16, 4));
      if unpack(pack(h)) /= h then
        fails := fails + 1;
      end if;
    end loop;
    report "round trip failures " & integer'image(fails);
    -- The aggregate target is two bits shorter than the value.
    (a, b) := std_logic_vector'(x"5A") & "00";
    wait;
  end process;
end architecture;
