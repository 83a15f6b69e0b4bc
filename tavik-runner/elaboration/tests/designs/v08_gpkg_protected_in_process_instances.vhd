-- A generic package declaring a protected FIFO over a generic type, instantiated in two processes and in
-- a block with different element types; process-local shared state is a variable of the protected type,
-- and a block-level shared variable is used by a producer and a consumer process.
package pfifo_gpkg is
  generic (type elem_t; depth : positive; function image(x : elem_t) return string);
  type fifo_t is protected
    procedure put(x : elem_t);
    impure function get return elem_t;
    impure function size return natural;
    impure function dump return string;
  end protected;
end package;

package body pfifo_gpkg is
  type fifo_t is protected body
    type store_t is array (0 to depth - 1) of elem_t;
    variable store : store_t;
    variable rd, wr, n : natural := 0;

    procedure put(x : elem_t) is
    begin
      if n = depth then
        report "fifo full, dropping " & image(x) severity warning;
        return;
      end if;
      store(wr) := x;
      wr := (wr + 1) mod depth;
      n := n + 1;
    end procedure;

    impure function get return elem_t is
      variable x : elem_t;
    begin
      assert n > 0 report "fifo empty" severity failure;
      x := store(rd);
      rd := (rd + 1) mod depth;
      n := n - 1;
      return x;
    end function;

    impure function size return natural is
    begin
      return n;
    end function;

    impure function dump return string is
      impure function from(k : natural) return string is
      begin
        if k = n then
          return "";
        end if;
        return " " & image(store((rd + k) mod depth)) & from(k + 1);
      end function;
    begin
      return "[" & integer'image(n) & ":" & from(0) & " ]";
    end function;
  end protected body;
end package body;

entity tb is
end entity;

architecture sim of tb is
  function real_image(x : real) return string is
  begin
    return real'image(x);
  end function;
begin
  p_int : process
    function int_image(x : integer) return string is
    begin
      return integer'image(x);
    end function;
    package ififo is new work.pfifo_gpkg generic map (elem_t => integer, depth => 3, image => int_image);
    variable f : ififo.fifo_t;
  begin
    for i in 1 to 4 loop
      f.put(i * 11);
    end loop;
    report "ints " & f.dump & " got " & integer'image(f.get);
    f.put(55);
    report "ints " & f.dump;
    wait;
  end process;

  p_real : process
    package rfifo is new work.pfifo_gpkg generic map (elem_t => real, depth => 2, image => real_image);
    variable f : rfifo.fifo_t;
    variable a, b : real;
  begin
    f.put(0.5);
    f.put(-2.0);
    a := f.get;
    b := f.get;
    report "reals " & real'image(a + b) & " left " & integer'image(f.size) & " " & f.dump;
    wait;
  end process;

  blk : block
    function str_image(x : string) return string is
    begin
      return "'" & x & "'";
    end function;
    subtype word is string(1 to 3);
    package sfifo is new work.pfifo_gpkg generic map (elem_t => word, depth => 4, image => str_image);
    shared variable mailbox : sfifo.fifo_t;
  begin
    producer : process
    begin
      for i in 0 to 2 loop
        mailbox.put((character'val(character'pos('a') + i), '-', character'val(character'pos('0') + i)));
        wait for 2 ns;
      end loop;
      wait;
    end process;

    consumer : process
    begin
      wait for 5 ns;
      report "mailbox " & mailbox.dump;
      while mailbox.size > 0 loop
        report "took " & mailbox.get;
      end loop;
      wait;
    end process;
  end block;
end architecture;
