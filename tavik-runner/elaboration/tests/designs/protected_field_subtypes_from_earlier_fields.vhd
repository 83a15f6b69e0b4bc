-- Fields of protected types whose subtypes read earlier fields: a FIFO whose depth is a constant computed by
-- a function, with an index subtype and an array type of that depth, and a type declared in a process whose
-- field ranges and a subtype's range come from a field initialised by one of its functions and stay as they
-- were when the object was made while that field changes.
package fifo_pkg is
  type fifo_t is protected
    procedure push(v : integer);
    impure function pop return integer;
    impure function level return natural;
    impure function depth return natural;
  end protected;
end package;

package body fifo_pkg is
  function round_up_pow2(n : positive) return positive is
    variable r : positive := 1;
  begin
    while r < n loop
      r := 2 * r;
    end loop;
    return r;
  end function;

  type fifo_t is protected body
    constant SIZE : positive := round_up_pow2(5);
    subtype index_t is natural range 0 to SIZE - 1;
    type store_t is array (index_t) of integer;
    variable store : store_t := (others => 0);
    variable rd, wr : index_t := 0;
    variable count : natural range 0 to SIZE := 0;

    procedure push(v : integer) is
    begin
      assert count < SIZE report "fifo full" severity failure;
      store(wr) := v;
      wr := (wr + 1) mod SIZE;
      count := count + 1;
    end procedure;

    impure function pop return integer is
      variable v : integer;
    begin
      v := store(rd);
      rd := (rd + 1) mod SIZE;
      count := count - 1;
      return v;
    end function;

    impure function level return natural is
    begin
      return count;
    end function;

    impure function depth return natural is
    begin
      return store'length + index_t'high * 100;
    end function;
  end protected body;
end package body;

use work.fifo_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable fifo : fifo_t;
begin
  process
    variable scale : natural := 5;
    type window_t is protected
      impure function get return integer;
      procedure shrink;
      impure function next_x return integer;
    end protected;
    type window_t is protected body
      impure function first return integer is
      begin
        return scale * 2;
      end function;
      variable lim : integer := first;
      variable x : integer range 0 to lim := 3;
      variable y : integer range 0 to scale := first / 4;
      subtype half_t is integer range 0 to lim / 2;
      variable z : half_t := 1;
      impure function get return integer is
      begin
        x := x + 1;
        return x * 100 + y * 10 + z + half_t'high * 1000;
      end function;
      procedure shrink is
      begin
        lim := 1;
        scale := 0;
      end procedure;
      impure function next_x return integer is
      begin
        x := x + 1;
        y := y + 1;
        return x * 100 + y * 10 + half_t'high;
      end function;
    end protected body;
    variable window : window_t;
    variable sum : integer := 0;
  begin
    for i in 1 to 6 loop
      fifo.push(i * i);
    end loop;
    report "level " & integer'image(fifo.level) & " depth " & integer'image(fifo.depth);
    while fifo.level > 0 loop
      sum := sum + fifo.pop;
    end loop;
    report "sum " & integer'image(sum) & " window " & integer'image(window.get) & " " & integer'image(window.get);
    window.shrink;
    report "after shrink " & integer'image(window.next_x) & " " & integer'image(window.next_x);
    wait;
  end process;
end architecture;
