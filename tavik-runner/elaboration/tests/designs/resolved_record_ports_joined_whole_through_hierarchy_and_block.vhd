-- Inout ports of a record subtype resolved as a whole, associated whole and field by field, through two levels
-- of instances and a block: each port map is one source of the whole signal.
package p is
  type rec is record
    a : bit;
    n : integer;
  end record;
  type rec_arr is array (natural range <>) of rec;
  function rsum (s : rec_arr) return rec;
  subtype rrec is rsum rec;
end;
package body p is
  function rsum (s : rec_arr) return rec is
    variable r : rec := ('0', 0);
  begin
    for i in s'range loop
      r.a := r.a or s(i).a; r.n := r.n + s(i).n;
    end loop;
    return r;
  end;
end;
use work.p.all;
entity leaf is
  generic (v : integer);
  port (o : inout rrec := ('0', 0));
end;
architecture a of leaf is
begin
  o <= ('1', v);
end;
use work.p.all;
entity mid is
  port (m : inout rrec := ('0', 0));
end;
architecture a of mid is
begin
  l1 : entity work.leaf generic map (1) port map (o => m);
  l2 : entity work.leaf generic map (20) port map (o.a => m.a, o.n => m.n);
end;
use work.p.all;
entity tb is end;
architecture a of tb is
  signal rr : rrec := ('0', 0);
begin
  u : entity work.mid port map (m => rr);
  b : block
    port (bo : out rrec := ('0', 0));
    port map (bo.n => rr.n, bo.a => rr.a);
  begin
    bo <= ('0', 300);
  end block;
  process begin
    wait for 1 ns;
    report bit'image(rr.a) & integer'image(rr.n);
    wait;
  end process;
end;
