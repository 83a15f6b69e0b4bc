-- A message queue of strings held through access values, a growable
-- integer store that reallocates and copies, both as protected types;
-- one is a process variable handed to a procedure as inout.
package queues is
  type string_queue is protected
    procedure push(s : string);
    impure function pop return string;
    impure function peek_length return natural;
    impure function is_empty return boolean;
  end protected;

  type int_store is protected
    procedure append(v : integer);
    impure function get(i : natural) return integer;
    impure function size return natural;
    impure function capacity return natural;
    impure function all_values return integer_vector;
  end protected;
end package;

package body queues is
  type string_queue is protected body
    type str_ptr is access string;
    type slots_t is array (0 to 7) of str_ptr;
    variable slots : slots_t;
    variable rd, wr, count : natural := 0;

    procedure push(s : string) is
    begin
      assert count < slots'length report "queue overflow" severity failure;
      slots(wr) := new string'(s);
      wr := (wr + 1) mod slots'length;
      count := count + 1;
    end procedure;

    impure function pop return string is
      variable p : str_ptr := slots(rd);
      constant copy : string(1 to p'length) := p.all;
    begin
      deallocate(slots(rd));
      rd := (rd + 1) mod slots'length;
      count := count - 1;
      return copy;
    end function;

    impure function peek_length return natural is
    begin
      return slots(rd)'length;
    end function;

    impure function is_empty return boolean is
    begin
      return count = 0;
    end function;
  end protected body;

  type int_store is protected body
    type vec_ptr is access integer_vector;
    variable data : vec_ptr := new integer_vector(0 to 1);
    variable used : natural := 0;

    procedure append(v : integer) is
      variable bigger : vec_ptr;
    begin
      if used = data'length then
        bigger := new integer_vector(0 to 2 * data'length - 1);
        bigger(0 to used - 1) := data.all;
        deallocate(data);
        data := bigger;
      end if;
      data(used) := v;
      used := used + 1;
    end procedure;

    impure function get(i : natural) return integer is
    begin
      return data(i);
    end function;

    impure function size return natural is
    begin
      return used;
    end function;

    impure function capacity return natural is
    begin
      return data'length;
    end function;

    impure function all_values return integer_vector is
    begin
      return data(0 to used - 1);
    end function;
  end protected body;
end package body;

use work.queues.all;

entity tb is
end entity;

architecture bench of tb is
  shared variable messages : string_queue;
begin
  process
    variable store : int_store;
    variable total : integer := 0;

    procedure fill(variable st : inout int_store; n : natural) is
    begin
      for i in 1 to n loop
        st.append(i * i - 10);
      end loop;
    end procedure;
  begin
    messages.push("first");
    messages.push("");
    messages.push("a longer message with spaces");
    for i in 1 to 4 loop
      messages.push(integer'image(i * 1000));
    end loop;
    while not messages.is_empty loop
      report "pop (" & integer'image(messages.peek_length) & "): '" & messages.pop & "'";
    end loop;
    for round in 1 to 3 loop
      messages.push("round " & integer'image(round));
      messages.push("again " & integer'image(round));
      report messages.pop & " / " & messages.pop;
    end loop;

    fill(store, 11);
    report "size " & integer'image(store.size) & " capacity " & integer'image(store.capacity);
    for i in 0 to store.size - 1 loop
      total := total + store.get(i);
    end loop;
    report "total " & integer'image(total) & " last " & integer'image(store.get(store.size - 1));
    report "values " & to_string(store.all_values(0)) & " .. " &
      integer'image(store.all_values(10)) & " as the last item";
    wait;
  end process;
end architecture;
