-- Objects made by "new" without a value take their default value each time, also in the storage of an
-- object released after its fields were changed; records of several shapes alternate.
entity tb is end entity;
architecture a of tb is
  type color is (red, green, blue);
  subtype small is integer range 5 to 9;
  type pair is array (1 to 2) of small;
  type cell;
  type cell_ptr is access cell;
  type cell is record
    c : color;
    b : boolean;
    n : small;
    ch : character;
    p : pair;
    r : real;
    next_c : cell_ptr;
  end record;
  type word_rec is record
    w : integer;
    t : time;
  end record;
  type word_ptr is access word_rec;
  type int_ptr is access integer;
begin
  process
    variable a, b : cell_ptr;
    variable w : word_ptr;
    variable k : int_ptr;
    variable bad : natural := 0;
  begin
    for i in 1 to 300 loop
      a := new cell;
      if a.c /= red or a.b or a.n /= 5 or a.ch /= nul or a.p /= (5, 5) or a.r /= real'low or a.next_c /= null then
        bad := bad + 1;
      end if;
      a.c := blue; a.b := true; a.n := 9; a.ch := 'z'; a.p := (8, 9); a.r := 1.5;
      b := new cell;
      a.next_c := b;
      w := new word_rec;
      if w.w /= integer'low or w.t /= time'low then
        bad := bad + 1;
      end if;
      w.w := i; w.t := 5 ns;
      k := new integer;
      if k.all /= integer'low then
        bad := bad + 1;
      end if;
      k.all := i;
      deallocate(a);
      deallocate(w);
      deallocate(k);
      if b.n /= 5 or b.c /= red then
        bad := bad + 1;
      end if;
      deallocate(b);
    end loop;
    report "bad " & integer'image(bad);
    wait;
  end process;
end architecture;
