-- A scoreboard builds its queue of expected packets from binary files, reading each value straight into
-- the objects that access values designate: a field of a record with a vector element (`p.len`,
-- `p.all.kind`), a whole record (`p.all`), a scalar (`count.all`) and an unconstrained vector with its
-- length (`payload.all`).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is end entity;

architecture sim of tb is
  type packet_t is record
    len : natural;
    kind : character;
    data : std_logic_vector(7 downto 0);
  end record;
  type packet_ptr is access packet_t;
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    packet : packet_ptr;
    next_node : node_ptr;
  end record;
  type int_ptr is access integer;
  type vec_ptr is access std_logic_vector;

  type int_file is file of integer;
  type char_file is file of character;
  type packet_file is file of packet_t;
  type slv_file is file of std_logic_vector;
begin
  process
    file fi : int_file;
    file fc : char_file;
    file fp : packet_file;
    file fv : slv_file;
    variable count : int_ptr := new integer'(0);
    variable payload : vec_ptr := new std_logic_vector(0 to 5);
    variable got : int_ptr := new integer'(0);
    variable p : packet_ptr;
    variable head, tail, n : node_ptr;
    variable total : natural := 0;
  begin
    file_open(fi, "sb_lengths.bin", write_mode);
    write(fi, 3);
    for k in 1 to 3 loop
      write(fi, k * 10);
    end loop;
    file_close(fi);
    file_open(fc, "sb_kinds.bin", write_mode);
    write(fc, 'r'); write(fc, 'w'); write(fc, 'i');
    file_close(fc);
    file_open(fp, "sb_last.bin", write_mode);
    write(fp, (40, 'x', x"C3"));
    file_close(fp);
    file_open(fv, "sb_payload.bin", write_mode);
    write(fv, std_logic_vector'("10Z1"));
    write(fv, std_logic_vector'(x"A5"));
    file_close(fv);

    file_open(fi, "sb_lengths.bin", read_mode);
    file_open(fc, "sb_kinds.bin", read_mode);
    read(fi, count.all);
    for k in 1 to count.all loop
      p := new packet_t'(0, '?', std_logic_vector(to_unsigned(k, 8)));
      read(fi, p.len);
      read(fc, p.all.kind);
      n := new node_t'(p, null);
      if head = null then head := n; else tail.next_node := n; end if;
      tail := n;
    end loop;
    file_close(fi);
    file_close(fc);
    file_open(fp, "sb_last.bin", read_mode);
    p := new packet_t;
    read(fp, p.all);
    file_close(fp);
    tail.next_node := new node_t'(p, null);

    n := head;
    while n /= null loop
      report "expect " & integer'image(n.packet.len) & " " & n.packet.kind & " " & to_hstring(n.packet.data);
      total := total + n.packet.len;
      n := n.next_node;
    end loop;

    file_open(fv, "sb_payload.bin", read_mode);
    read(fv, payload.all, got.all);
    report "payload " & to_string(payload.all) & " of " & integer'image(got.all);
    read(fv, payload.all, got.all);
    report "payload " & to_string(payload.all) & " of " & integer'image(got.all);
    file_close(fv);
    assert total = 100 report "total " & integer'image(total) severity failure;
    wait;
  end process;
end architecture;
