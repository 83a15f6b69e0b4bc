entity tb is
end entity tb;

architecture sim of tb is
  type scoreboard_t is protected
    procedure push(value : integer);
    impure function pop return integer;
    procedure check(actual : integer);
    impure function pending return natural;
    impure function errors return natural;
  end protected scoreboard_t;

  type scoreboard_t is protected body
    type item_t;
    type item_ptr is access item_t;
    type item_t is record
      value : integer;
      next_item : item_ptr;
    end record;
    variable head : item_ptr;
    variable tail : item_ptr;
    variable count : natural := 0;
    variable mismatches : natural := 0;

    procedure push(value : integer) is
      variable item : item_ptr;
    begin
      item := new item_t'(value, null);
      if tail = null then
        head := item;
      else
        tail.next_item := item;
      end if;
      tail := item;
      count := count + 1;
    end procedure;

    impure function pop return integer is
      variable item : item_ptr := head;
      variable value : integer;
    begin
      value := item.value;
      head := item.next_item;
      if head = null then
        tail := null;
      end if;
      deallocate(item);
      count := count - 1;
      return value;
    end function;

    procedure check(actual : integer) is
      variable expected : integer;
    begin
      expected := pop;
      if actual /= expected then
        mismatches := mismatches + 1;
        report "mismatch: expected " & integer'image(expected) & ", got " & integer'image(actual)
          severity error;
      end if;
    end procedure;

    impure function pending return natural is
    begin
      return count;
    end function;

    impure function errors return natural is
    begin
      return mismatches;
    end function;
  end protected body scoreboard_t;

  shared variable sb : scoreboard_t;
  signal data : integer := 0;
begin
  producer : process
  begin
    for i in 1 to 4 loop
      sb.push(i * 10);
      data <= i * 10;
      wait for 1 ns;
    end loop;
    sb.push(99);
    data <= 50;
    wait;
  end process;

  consumer : process (data)
  begin
    if data /= 0 then
      sb.check(data);
    end if;
  end process;

  finish : process
  begin
    wait for 20 ns;
    report "pending " & integer'image(sb.pending) & ", errors " & integer'image(sb.errors);
    wait;
  end process;
end architecture sim;
