-- Record and array-of-array results sized from 'subtype of a parameter, a port with an open field constraint, resolved elements, aliases, aggregates and case on elements.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package p is
  type mem_t is array (natural range <>) of std_logic_vector;
  type pkt is record
    data : std_logic_vector;
    tag  : unsigned;
  end record;
  function bump(x : pkt) return pkt;
  function shift_in(m : mem_t; e : std_logic_vector) return mem_t;
end package;
package body p is
  function bump(x : pkt) return pkt is
    variable r : x'subtype := x;
  begin
    r.tag := r.tag + 1;
    r.data := r.data(r.data'high - 1 downto r.data'low) & '0';
    return r;
  end function;
  function shift_in(m : mem_t; e : std_logic_vector) return mem_t is
  begin
    return e & m(m'low to m'high - 1);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity half is
  port (p : in pkt(data(7 downto 0), tag(open)); m : in mem_t(0 to 1); w : out natural);
end entity;
architecture a of half is
begin
  w <= p.tag'length * 100 + m(0)'length;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity tb is
end entity;
architecture t of tb is
  signal pk : pkt(data(7 downto 0), tag(2 downto 0)) := (data => x"81", tag => "111");
  signal mm : mem_t(0 to 1)(11 downto 0);
  signal rs : mem_t(0 to 1)(3 downto 0);
  signal w : natural;
begin
  u : entity work.half port map (p => pk, m => mm, w => w);
  rs(0) <= "ZZ01";
  rs(0) <= "10ZZ";
  rs(1) <= "0000";
  process
    variable v : mem_t(0 to 3)(3 downto 0) := (others => "0000");
    alias first : std_logic_vector(3 downto 0) is v(0);
    variable q : pk'subtype;
  begin
    wait for 1 ns;
    report "w=" & integer'image(w) & " rs0=" & to_string(rs(0));
    q := bump(pk);
    report "bump " & to_hstring(q.data) & " " & to_string(q.tag);
    v := shift_in(v, "1111");
    v := shift_in(v, "1010");
    report "v " & to_string(v(0)) & to_string(v(1)) & to_string(v(2)) & " first " & to_string(first);
    v := (1 => "0001", others => "1110");
    report "agg " & to_string(v(1)) & to_string(v(3));
    v := v(2 to 3) & v(0 to 1);
    report "rot " & to_string(v(3)) & to_string(v(0));
    first := "0101";
    report "alias " & to_string(v(0)) & " len " & integer'image(v'length);
    case v(0) is
      when "0101" => report "case ok";
      when others => report "case bad";
    end case;
    wait;
  end process;
end architecture;
