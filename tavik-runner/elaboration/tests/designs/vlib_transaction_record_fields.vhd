-- A transaction record whose fields are each resolved on their own (integers by maximum, vectors by
-- std_logic resolution, a toggle by XOR-style resolution), driven from a test controller and a
-- model through an inout port, with a handshake by toggling fields.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package trans_pkg is
  function resolved_max(s : integer_vector) return integer;
  subtype max_int is resolved_max integer;
  type bool_vector_t is array (natural range <>) of boolean;
  function resolved_xor(s : bool_vector_t) return boolean;
  subtype toggle_t is resolved_xor boolean;

  type op_t is (NOP, WRITE_OP, READ_OP);
  type op_vector is array (natural range <>) of op_t;
  function resolved_op(s : op_vector) return op_t;
  subtype res_op_t is resolved_op op_t;

  type trans_rec is record
    request : toggle_t;
    ack     : toggle_t;
    op      : res_op_t;
    address : std_logic_vector(7 downto 0);
    data_to : std_logic_vector(15 downto 0);
    data_from : std_logic_vector(15 downto 0);
    count   : max_int;
  end record;

  procedure request(signal t : inout trans_rec; op : op_t; addr : natural; data : natural := 0);
  procedure wait_request(signal t : in trans_rec);
  procedure acknowledge(signal t : inout trans_rec);
end package;

package body trans_pkg is
  function resolved_max(s : integer_vector) return integer is
  begin
    return maximum(s);
  end function;

  function resolved_xor(s : bool_vector_t) return boolean is
    variable r : boolean := false;
  begin
    for i in s'range loop
      r := r xor s(i);
    end loop;
    return r;
  end function;

  function resolved_op(s : op_vector) return op_t is
    variable r : op_t := NOP;
  begin
    for i in s'range loop
      if s(i) > r then r := s(i); end if;
    end loop;
    return r;
  end function;

  procedure request(signal t : inout trans_rec; op : op_t; addr : natural; data : natural := 0) is
  begin
    t.op <= op;
    t.address <= std_logic_vector(to_unsigned(addr, 8));
    t.data_to <= std_logic_vector(to_unsigned(data, 16));
    t.request <= not t.request;
    wait on t.ack;
    t.op <= NOP;
  end procedure;

  procedure wait_request(signal t : in trans_rec) is
  begin
    wait on t.request;
  end procedure;

  procedure acknowledge(signal t : inout trans_rec) is
  begin
    t.ack <= not t.ack;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.trans_pkg.all;

entity model is
  port (t : inout trans_rec);
end entity;

architecture behav of model is
begin
  process
    type mem_t is array (0 to 255) of std_logic_vector(15 downto 0);
    variable mem : mem_t := (others => x"0000");
    variable n : natural := 0;
  begin
    t <= (request => false, ack => false, op => NOP, address => (others => 'Z'), data_to => (others => 'Z'), data_from => (others => 'Z'), count => 0);
    loop
      wait_request(t);
      n := n + 1;
      t.count <= n;
      case t.op is
        when WRITE_OP =>
          mem(to_integer(unsigned(t.address))) := t.data_to;
          wait for 5 ns;
        when READ_OP =>
          t.data_from <= mem(to_integer(unsigned(t.address)));
          wait for 3 ns;
        when NOP =>
          report "NOP request" severity warning;
      end case;
      acknowledge(t);
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.trans_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal trans : trans_rec;
begin
  dut : entity work.model port map (t => trans);

  ctrl : process
  begin
    trans <= (request => false, ack => false, op => NOP, address => (others => 'Z'), data_to => (others => 'Z'), data_from => (others => 'Z'), count => 0);
    wait for 1 ns;
    request(trans, WRITE_OP, 16#10#, 16#BEEF#);
    request(trans, WRITE_OP, 16#11#, 16#CAFE#);
    report "after writes at " & time'image(now) & " count " & integer'image(trans.count);
    request(trans, READ_OP, 16#10#);
    report "read 10: " & to_hstring(trans.data_from) & " op " & op_t'image(trans.op);
    request(trans, READ_OP, 16#11#);
    report "read 11: " & to_hstring(trans.data_from) & " count " & integer'image(trans.count) & " req " & boolean'image(trans.request) & " ack " & boolean'image(trans.ack);
    request(trans, NOP, 0);
    wait for 1 ns;
    report "final op " & op_t'image(trans.op) & " address " & to_string(trans.address) & " at " & time'image(now);
    wait;
  end process;
end architecture;
