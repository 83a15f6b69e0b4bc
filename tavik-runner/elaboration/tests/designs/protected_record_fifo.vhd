-- A protected scoreboard of records in a FIFO array, with a string field, a constant field, a nested
-- protected counter and a linked list of access values.
package scoreboard_pkg is
  type packet_t is record
    addr  : natural range 0 to 255;
    data  : bit_vector(15 downto 0);
    valid : boolean;
  end record;
  type packet_array_t is array (natural range <>) of packet_t;
  constant EMPTY_PACKET : packet_t := (addr => 0, data => (others => '0'), valid => false);
  function to_bits(value : natural; width : positive) return bit_vector;

  type counter_t is protected
    procedure add(n : integer);
    impure function value return integer;
  end protected;

  type scoreboard_t is protected
    procedure set_name(s : string);
    impure function name return string;
    procedure push(p : packet_t);
    impure function pop return packet_t;
    impure function peek_all return packet_array_t;
    impure function size return natural;
    impure function pushed return integer;
    procedure note_error(code : natural);
    impure function error_codes return string;
  end protected;
end package;

package body scoreboard_pkg is
  function to_bits(value : natural; width : positive) return bit_vector is
    variable result : bit_vector(width - 1 downto 0);
    variable rest : natural := value;
  begin
    for i in 0 to width - 1 loop
      if rest mod 2 = 1 then
        result(i) := '1';
      end if;
      rest := rest / 2;
    end loop;
    return result;
  end function;

  type counter_t is protected body
    variable total : integer := 0;
    procedure add(n : integer) is
    begin
      total := total + n;
    end procedure;
    impure function value return integer is
    begin
      return total;
    end function;
  end protected body;

  type scoreboard_t is protected body
    constant DEPTH : positive := 4;
    variable items : packet_array_t(0 to DEPTH - 1) := (others => EMPTY_PACKET);
    variable head, tail : natural := 0;
    variable count : natural := 0;
    variable label_text : string(1 to 8) := (others => '.');
    constant tag : string := "sb:";
    variable pushes : counter_t;
    type code_node_t;
    type code_ptr_t is access code_node_t;
    type code_node_t is record
      code : natural;
      next_node : code_ptr_t;
    end record;
    variable codes : code_ptr_t := null;

    procedure set_name(s : string) is
    begin
      label_text := (others => ' ');
      label_text(1 to s'length) := s;
    end procedure;

    impure function name return string is
    begin
      return tag & label_text;
    end function;

    procedure push(p : packet_t) is
    begin
      assert count < DEPTH report "scoreboard overflow" severity failure;
      items(tail) := p;
      tail := (tail + 1) mod items'length;
      count := count + 1;
      pushes.add(1);
    end procedure;

    impure function pop return packet_t is
      variable r : packet_t;
    begin
      r := items(head);
      items(head).valid := false;
      head := (head + 1) mod items'length;
      count := count - 1;
      return r;
    end function;

    impure function peek_all return packet_array_t is
    begin
      return items;
    end function;

    impure function size return natural is
    begin
      return count;
    end function;

    impure function pushed return integer is
    begin
      return pushes.value;
    end function;

    procedure note_error(code : natural) is
      variable n : code_ptr_t;
    begin
      n := new code_node_t;
      n.code := code;
      n.next_node := codes;
      codes := n;
    end procedure;

    impure function error_codes return string is
      variable n : code_ptr_t := codes;
      variable total : natural := 0;
    begin
      while n /= null loop
        total := total * 10 + n.code;
        n := n.next_node;
      end loop;
      return integer'image(total);
    end function;
  end protected body;
end package body;

use work.scoreboard_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable sb : scoreboard_t;
begin
  process
    variable p : packet_t;
    variable all_items : packet_array_t(0 to 3);
  begin
    sb.set_name("fifo");
    report "name " & sb.name;
    for round in 0 to 1 loop
      for i in 0 to 2 loop
        p.addr := round * 10 + i;
        p.data := to_bits((round * 10 + i) * 257, 16);
        p.valid := true;
        sb.push(p);
      end loop;
      report "size " & integer'image(sb.size);
      all_items := sb.peek_all;
      for i in all_items'range loop
        report "slot " & integer'image(i) & " addr " & integer'image(all_items(i).addr)
          & " valid " & boolean'image(all_items(i).valid);
      end loop;
      while sb.size > 0 loop
        p := sb.pop;
        report "pop addr " & integer'image(p.addr) & " data " & to_hstring(p.data);
        if p.addr = 11 then
          sb.note_error(p.addr mod 10);
        end if;
      end loop;
    end loop;
    sb.note_error(7);
    report "pushed " & integer'image(sb.pushed) & " errors " & sb.error_codes;
    for i in 0 to 4 loop
      sb.push(p);
    end loop;
    wait;
  end process;
end architecture;
