-- 'SUCC, 'PRED, 'LEFTOF and 'RIGHTOF of subtypes whose range is known only at run time: a ring counter
-- over a range given by a parameter, the index range of an unconstrained vector walked both ways, and an
-- enumeration subtype that ends at the last state, whose 'SUCC fails there.
entity tb is end entity;

architecture sim of tb is
  type state_t is (idle, fetch, decode, execute, write_back);

  -- The next slot of a ring of `n` slots.
  function next_slot(n : positive; slot : natural) return natural is
    subtype slot_t is natural range 0 to n - 1;
  begin
    if slot = slot_t'high then
      return slot_t'low;
    end if;
    return slot_t'succ(slot);
  end function;

  -- The indexes of the vector from its right end to its left one, stepping with 'LEFTOF, and its bits.
  procedure walk_left(name : string; v : bit_vector) is
    subtype index_t is integer range v'range;
    variable i : index_t := v'right;
  begin
    loop
      report name & " " & integer'image(i) & " " & bit'image(v(i));
      exit when i = index_t'left;
      i := index_t'leftof(i);
    end loop;
  end procedure;
begin
  process
    variable first : natural := 0;
    variable slot : natural := 0;
    subtype late_t is state_t range state_t'val(first + 1) to write_back;
    variable s : late_t := decode;
    variable up : bit_vector(0 to 3) := "1100";
    variable down : bit_vector(5 downto 3) := "101";
  begin
    for k in 1 to 5 loop
      slot := next_slot(3, slot);
      report "slot " & integer'image(slot);
    end loop;
    walk_left("ascending", up);
    walk_left("descending", down);
    report "after decode " & state_t'image(late_t'succ(s)) & ", before " & state_t'image(late_t'pred(s)) &
           ", right of " & state_t'image(late_t'rightof(s));
    s := late_t'pred(late_t'high);
    report "before last " & state_t'image(s);
    s := late_t'succ(late_t'succ(s));
    report "not reached";
    wait;
  end process;
end architecture;
