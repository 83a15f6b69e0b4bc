-- Aggregates over the index range of objects of an array type whose element is constrained only at the
-- object: signals, variables, constants, ports, record fields and a function result.
library ieee; use ieee.std_logic_1164.all;
package p is
  type arr_t is array (natural range <>) of std_logic_vector;
  subtype bank_t is arr_t(0 to 3)(7 downto 0);
  type rec is record a : arr_t(0 to 3)(7 downto 0); b : bank_t; end record;
  function zero(n, w : positive) return arr_t;
end;
package body p is
  function zero(n, w : positive) return arr_t is
    variable r : arr_t(0 to n - 1)(w - 1 downto 0);
  begin
    r := (r'range => (others => '0'));
    return r;
  end;
end;
library ieee; use ieee.std_logic_1164.all; use work.p.all;
entity sub is generic (n : positive := 2; w : positive := 3); port (o : out arr_t(0 to n - 1)(w - 1 downto 0); q : out bank_t); end;
architecture a of sub is
  signal s : arr_t(0 to n - 1)(w - 1 downto 0) := (others => (others => '1'));
  constant c : bank_t := (0 to 3 => (others => 'Z'));
begin
  o <= (o'range => (others => '1'));
  q <= (q'range => (others => '0'));
  process begin
    s <= (s'range => (others => '0'));
    wait for 1 ns;
    report to_string(s(1)) & to_string(c(3));
    wait;
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use work.p.all;
entity tb is end;
architecture a of tb is
  signal o : arr_t(0 to 1)(2 downto 0);
  signal q : bank_t;
  signal r : rec;
  signal t : bank_t;
begin
  u : entity work.sub port map (o, q);
  r.a <= (r.a'range => (others => '1'));
  r.b <= (others => (others => '0'));
  t <= (t'range => (others => 'H')) ;
  process
    variable z : arr_t(0 to 2)(1 downto 0);
    variable vr : rec;
  begin
    z := zero(3, 2);
    vr.a := (vr.a'range => (others => '1'));
    vr.b := (vr.b'range => (vr.b'element'range => 'L'));
    wait for 2 ns;
    report to_string(o(1)) & to_string(q(2)) & to_string(r.a(3)) & to_string(r.b(0)) & to_string(t(0)) & to_string(z(2)) & to_string(vr.a(1)) & to_string(vr.b(2));
    wait;
  end process;
end;
