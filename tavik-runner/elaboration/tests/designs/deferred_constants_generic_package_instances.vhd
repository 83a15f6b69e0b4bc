-- Deferred constants of generic package instances: the body computes them from the generics, each
-- instance its own, scalar and composite.
package table_pkg is
  generic (K : positive);
  subtype k_t is natural range 0 to K;
  type ka_t is array (k_t) of k_t;
  constant twice : natural;
  constant ident : ka_t;
  constant flags : bit_vector(0 to 2);
end package;
package body table_pkg is
  function mk return ka_t is
    variable r : ka_t;
  begin
    for i in k_t loop r(i) := K - i; end loop;
    return r;
  end;
  constant twice : natural := K * 2;
  constant ident : ka_t := mk;
  constant flags : bit_vector(0 to 2) := (0 => '1', others => bit'val(K mod 2));
end package body;
package t4 is new work.table_pkg generic map (K => 4);
package t7 is new work.table_pkg generic map (K => 7);
entity tb is end;
architecture a of tb is
begin
  process
    variable x : work.t4.k_t;
  begin
    report "twice " & integer'image(work.t4.twice) & " " & integer'image(work.t7.twice);
    report "len " & integer'image(work.t4.ident'length) & " " & integer'image(work.t7.ident'length);
    report "ident " & integer'image(work.t4.ident(1)) & " " & integer'image(work.t7.ident(1));
    report "flags " & to_string(work.t4.flags) & " " & to_string(work.t7.flags);
    x := work.t4.ident(0);
    report "x " & integer'image(x);
    x := work.t7.ident(1);
    report "unreachable";
    wait;
  end process;
end;
