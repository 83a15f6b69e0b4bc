-- One statistics accumulator per channel, kept inside a protected store as an array of access values
-- to records that grows on demand (the bench gets an integer handle per channel, the way ID-based
-- verification libraries hand them out); the bench samples latencies per channel, prints min, max and
-- mean per handle, and checks that an unknown handle is refused.
package stats_pkg is
  type stats_store_t is protected
    impure function new_id(name : string) return natural;
    procedure add(id : natural; v : integer);
    impure function summary(id : natural) return string;
    impure function size return natural;
    procedure free_all;
  end protected;
end package;

package body stats_pkg is
  type string_ptr is access string;
  type stats_rec is record
    name : string_ptr;
    n : natural;
    total : integer;
    lo, hi : integer;
  end record;
  type stats_ptr is access stats_rec;
  type stats_vec is array (natural range <>) of stats_ptr;
  type stats_vec_ptr is access stats_vec;

  type stats_store_t is protected body
    variable items : stats_vec_ptr := new stats_vec(0 to 1);
    variable used : natural := 0;

    impure function new_id(name : string) return natural is
      variable bigger : stats_vec_ptr;
    begin
      if used = items'length then
        bigger := new stats_vec(0 to 2 * items'length - 1);
        bigger(0 to used - 1) := items.all;
        deallocate(items);
        items := bigger;
      end if;
      items(used) := new stats_rec'(new string'(name), 0, 0, integer'high, integer'low);
      used := used + 1;
      return used - 1;
    end function;

    procedure add(id : natural; v : integer) is
    begin
      assert id < used report "unknown handle " & integer'image(id) severity error;
      if id >= used then
        return;
      end if;
      items(id).n := items(id).n + 1;
      items(id).total := items(id).total + v;
      if v < items(id).lo then
        items(id).lo := v;
      end if;
      if v > items(id).hi then
        items(id).hi := v;
      end if;
    end procedure;

    impure function summary(id : natural) return string is
      variable s : stats_rec := items(id).all;
    begin
      if s.n = 0 then
        return s.name.all & ": no samples";
      end if;
      return s.name.all & ": n=" & integer'image(s.n) & " min=" & integer'image(s.lo) & " max=" &
        integer'image(s.hi) & " mean=" & real'image(real(s.total) / real(s.n));
    end function;

    impure function size return natural is
    begin
      return used;
    end function;

    procedure free_all is
    begin
      for i in 0 to used - 1 loop
        deallocate(items(i).name);
        deallocate(items(i));
      end loop;
      used := 0;
    end procedure;
  end protected body;
end package body;

use work.stats_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  shared variable store : stats_store_t;
begin
  process
    variable ids : integer_vector(0 to 4) := (others => -1);
    variable seed : natural := 7;
    variable ch, lat : natural;
  begin
    for i in 1 to 40 loop
      seed := (seed * 1103 + 12345) mod 65536;
      ch := (seed / 256) mod 4;
      if ch = 3 then
        ch := 1;
      end if;
      lat := 3 + (seed / 4) mod 17;
      if ids(ch) < 0 then
        ids(ch) := store.new_id("chan" & integer'image(ch));
        report "channel " & integer'image(ch) & " got handle " & integer'image(ids(ch)) & " at sample " &
          integer'image(i);
      end if;
      store.add(ids(ch), lat);
    end loop;
    ids(4) := store.new_id("spare");
    for c in ids'range loop
      if ids(c) < 0 then
        report "channel " & integer'image(c) & " unused";
      else
        report store.summary(ids(c));
      end if;
    end loop;
    store.add(9, 1);
    report integer'image(store.size) & " handles";
    store.free_all;
    report integer'image(store.size) & " handles after free";
    wait;
  end process;
end architecture;
