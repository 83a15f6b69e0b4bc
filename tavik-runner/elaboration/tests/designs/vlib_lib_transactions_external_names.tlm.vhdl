-- Transactions between a test sequencer and a verification component over one record signal.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package tlm_pkg is
  function resolved_max(s : integer_vector) return integer;
  subtype integer_max is resolved_max integer;
  function resolved_max(s : std_ulogic_vector) return std_ulogic;
  subtype slv_max is (resolved_max) std_ulogic_vector;
  function resolved_max(s : boolean_vector) return boolean;
  subtype bool_max is resolved_max boolean;
  type time_vector_t is array (natural range <>) of time;
  function resolved_max(s : time_vector_t) return time;
  subtype time_max is resolved_max time;

  type bus_op_t is (NOT_DRIVEN, WRITE_OP, READ_OP, WAIT_CLK, GET_ERRORS);
  type bus_op_vector is array (natural range <>) of bus_op_t;
  function resolved_max(s : bus_op_vector) return bus_op_t;
  subtype bus_op_max is resolved_max bus_op_t;

  type trans_rec_t is record
    rdy : integer_max;
    ack : integer_max;
    op : bus_op_max;
    addr : slv_max(15 downto 0);
    data_to : slv_max(31 downto 0);
    data_from : slv_max(31 downto 0);
    int_to : integer_max;
    int_from : integer_max;
    bool_from : bool_max;
    delay : time_max;
  end record;

  procedure request(signal rec : inout trans_rec_t);
  procedure wait_for_request(signal rec : inout trans_rec_t);
  procedure done(signal rec : inout trans_rec_t);

  procedure write(signal rec : inout trans_rec_t; addr : natural; data : std_logic_vector);
  procedure read(signal rec : inout trans_rec_t; addr : natural; variable data : out std_logic_vector);
  procedure wait_clocks(signal rec : inout trans_rec_t; n : natural);
  procedure get_errors(signal rec : inout trans_rec_t; variable n : out integer);
end package;

package body tlm_pkg is
  function resolved_max(s : integer_vector) return integer is
    variable r : integer := integer'low;
  begin
    for i in s'range loop
      r := maximum(r, s(i));
    end loop;
    return r;
  end function;

  function resolved_max(s : std_ulogic_vector) return std_ulogic is
    variable r : std_ulogic := 'U';
  begin
    for i in s'range loop
      if s(i) > r then
        r := s(i);
      end if;
    end loop;
    return r;
  end function;

  function resolved_max(s : boolean_vector) return boolean is
  begin
    for i in s'range loop
      if s(i) then
        return true;
      end if;
    end loop;
    return false;
  end function;

  function resolved_max(s : time_vector_t) return time is
    variable r : time := 0 fs;
  begin
    for i in s'range loop
      r := maximum(r, s(i));
    end loop;
    return r;
  end function;

  function resolved_max(s : bus_op_vector) return bus_op_t is
    variable r : bus_op_t := NOT_DRIVEN;
  begin
    for i in s'range loop
      if s(i) > r then
        r := s(i);
      end if;
    end loop;
    return r;
  end function;

  procedure request(signal rec : inout trans_rec_t) is
  begin
    rec.rdy <= rec.rdy + 1;
    wait for 0 ns;
    wait until rec.rdy = rec.ack;
  end procedure;

  procedure wait_for_request(signal rec : inout trans_rec_t) is
  begin
    if rec.rdy = rec.ack then
      wait until rec.rdy /= rec.ack;
    end if;
  end procedure;

  procedure done(signal rec : inout trans_rec_t) is
  begin
    rec.ack <= rec.ack + 1;
    wait for 0 ns;
  end procedure;

  procedure write(signal rec : inout trans_rec_t; addr : natural; data : std_logic_vector) is
  begin
    rec.op <= WRITE_OP;
    rec.addr <= slv_max(to_unsigned(addr, 16));
    rec.data_to <= slv_max(resize(unsigned(data), 32));
    request(rec);
  end procedure;

  procedure read(signal rec : inout trans_rec_t; addr : natural; variable data : out std_logic_vector) is
  begin
    rec.op <= READ_OP;
    rec.addr <= slv_max(to_unsigned(addr, 16));
    request(rec);
    data := rec.data_from(data'length - 1 downto 0);
  end procedure;

  procedure wait_clocks(signal rec : inout trans_rec_t; n : natural) is
  begin
    rec.op <= WAIT_CLK;
    rec.int_to <= n;
    request(rec);
  end procedure;

  procedure get_errors(signal rec : inout trans_rec_t; variable n : out integer) is
  begin
    rec.op <= GET_ERRORS;
    request(rec);
    n := rec.int_from;
  end procedure;
end package body;
