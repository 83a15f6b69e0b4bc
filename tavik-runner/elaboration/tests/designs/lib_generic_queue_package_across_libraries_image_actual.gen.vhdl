package queue_gen is
  generic (type elem_t; DEPTH : positive; function image(e : elem_t) return string);
  type store_t is array (0 to DEPTH - 1) of elem_t;
  type queue_t is protected
    procedure put(e : elem_t);
    impure function get return elem_t;
    impure function count return natural;
    impure function dump return string;
  end protected;
end package;

package body queue_gen is
  type queue_t is protected body
    variable store : store_t;
    variable head, n : natural := 0;
    procedure put(e : elem_t) is
    begin
      assert n < DEPTH report "queue overflow" severity failure;
      store((head + n) mod DEPTH) := e;
      n := n + 1;
    end procedure;
    impure function get return elem_t is
      variable e : elem_t;
    begin
      assert n > 0 report "queue underflow" severity failure;
      e := store(head);
      head := (head + 1) mod DEPTH;
      n := n - 1;
      return e;
    end function;
    impure function count return natural is begin return n; end function;
    impure function dump return string is
      variable k : natural := 0;
      impure function from(i : natural) return string is
      begin
        if i = n then return ""; end if;
        return image(store((head + i) mod DEPTH)) & " " & from(i + 1);
      end function;
    begin
      return "[" & from(0) & "]";
    end function;
  end protected body;
end package body;
