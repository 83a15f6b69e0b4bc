-- Constants of process-local enumeration, record, array, ranged and physical types computed from generics
-- and functions of the architecture.
entity tb is
  generic (n : natural := 3);
end entity;

architecture a of tb is
  function twice(x : natural) return natural is
  begin
    return 2 * x;
  end function;
begin
  process
    type state_t is (idle, run, done);
    type pair is record
      a : natural;
      s : state_t;
    end record;
    type table_t is array (0 to n - 1) of natural;
    subtype small is natural range 0 to twice(n);
    constant start : state_t := state_t'val(n - 2);
    constant p : pair := (twice(n), run);
    constant t : table_t := (others => twice(n) + 1);
    constant m : small := small'high;
    variable x : natural := m;
    type time_ish is range 0 to 10000 units ps_u; ns_u = 1000 ps_u; end units;
    constant d : time_ish := 2 ns_u;
  begin
    report state_t'image(start) & " " & integer'image(p.a) & " " & state_t'image(p.s) & " " &
      integer'image(t(2)) & " " & integer'image(m) & " " & integer'image(x) & " " & time_ish'image(d);
    wait;
  end process;
end architecture;
