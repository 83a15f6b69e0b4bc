-- Element ranges set by constants computed at elaboration: arrays, records and scalar signals, and the
-- check of an assignment out of such a range.
package cfg is
  function calc(x : natural) return natural;
  constant N : natural;
end;
package body cfg is
  function calc(x : natural) return natural is
    variable s : natural := 0;
  begin for i in 1 to x loop s := s + i; end loop; return s; end;
  constant N : natural := calc(3);
end;
use work.cfg.all;
entity tb is end;
architecture a of tb is
  subtype small is integer range 0 to N;
  type arr is array (0 to 3) of small;
  signal s : arr := (others => 1);
  type r is record x : small; y : bit_vector(N downto 0); end record;
  signal rs : r := (2, (others => '1'));
  signal one : small := 0;
  constant M : natural := calc(4);
  signal t : integer range 0 to M;
begin
  process begin
    s(2) <= N; rs.x <= N; one <= N; t <= M;
    wait for 1 ns;
    report integer'image(s(2)) & " " & integer'image(rs.x) & " " & to_string(rs.y) & " " & integer'image(one) & " " & integer'image(t);
    s(1) <= N + 1;
    wait for 1 ns;
    report "not reached";
    wait;
  end process;
end;
