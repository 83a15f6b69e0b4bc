package p is
  type int_vec is array (natural range <>) of integer;
  function rmax(v : int_vec) return integer;
  subtype maxint is rmax integer;
  function rsum(v : int_vec) return integer;
  subtype sumint is rsum integer;
end;
package body p is
  function rmax(v : int_vec) return integer is
    variable r : integer := integer'low;
  begin
    for i in v'range loop if v(i) > r then r := v(i); end if; end loop;
    return r;
  end;
  function rsum(v : int_vec) return integer is
    variable r : integer := 0;
  begin
    for i in v'range loop r := r + v(i); end loop;
    return r;
  end;
end;
use work.p.all;
entity leaf is
  generic (k : integer);
  port (o : out sumint := 0);
end;
architecture a of leaf is
begin
  o <= k;
  o <= 2 * k after 1 ns;
end;
use work.p.all;
entity tb is end;
architecture a of tb is
  signal m : maxint;
  signal plain : integer;
begin
  u1: entity work.leaf generic map (3) port map (o => m);
  u2: entity work.leaf generic map (5) port map (o => m);
  u3: entity work.leaf generic map (7) port map (o => plain);
  process begin
    wait for 0 ns; report "m=" & integer'image(m) & " plain=" & integer'image(plain);
    wait for 1 ns; report "m=" & integer'image(m) & " plain=" & integer'image(plain);
    wait;
  end process;
end;
