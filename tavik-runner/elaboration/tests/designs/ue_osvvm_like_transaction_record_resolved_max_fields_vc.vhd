-- A verification component in the style of OSVVM: the test sequencer and the component share one
-- inout transaction record whose fields are resolved with the predefined maximum (integers) or by a
-- resolution of their own (vectors), and hand over each transaction with request/acknowledge counters.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package trans_pkg is
  subtype max_int is maximum integer;
  type slv_vector is array (natural range <>) of std_logic_vector;
  function resolved_slv(v : slv_vector) return std_logic_vector;
  subtype max_slv is resolved_slv std_logic_vector;
  type op_t is (NONE, WRITE_OP, READ_OP, WAIT_CLOCKS, GET_ERRORS);
  type op_vector is array (natural range <>) of op_t;
  function resolved_op(v : op_vector) return op_t;
  subtype rop_t is resolved_op op_t;

  type trans_rec is record
    rdy : max_int;
    ack : max_int;
    op : rop_t;
    addr : max_slv(7 downto 0);
    data_to : max_slv(15 downto 0);
    data_from : max_slv(15 downto 0);
    int_from : max_int;
  end record;
  constant TRANS_IDLE : trans_rec := (0, 0, NONE, (others => 'Z'), (others => 'Z'), (others => 'Z'), integer'low);

  procedure request(signal rec : inout trans_rec);
  procedure write(signal rec : inout trans_rec; addr : natural; data : std_logic_vector);
  procedure read(signal rec : inout trans_rec; addr : natural; data : out std_logic_vector);
  procedure wait_clocks(signal rec : inout trans_rec; n : natural);
  impure function errors_of(signal rec : in trans_rec) return integer;
end package;

package body trans_pkg is
  -- the one driver that is not 'Z' everywhere wins; two active drivers give X
  function resolved_slv(v : slv_vector) return std_logic_vector is
    variable result : std_logic_vector(v(v'low)'range) := (others => 'Z');
  begin
    for i in v'range loop
      for b in result'range loop
        if v(i)(b) /= 'Z' then
          if result(b) = 'Z' then
            result(b) := v(i)(b);
          else
            result(b) := 'X';
          end if;
        end if;
      end loop;
    end loop;
    return result;
  end function;

  function resolved_op(v : op_vector) return op_t is
    variable result : op_t := NONE;
  begin
    for i in v'range loop
      if v(i) /= NONE then
        result := v(i);
      end if;
    end loop;
    return result;
  end function;

  procedure request(signal rec : inout trans_rec) is
  begin
    rec.rdy <= rec.rdy + 1;
    wait for 0 ns;
    wait until rec.ack = rec.rdy;
  end procedure;

  procedure write(signal rec : inout trans_rec; addr : natural; data : std_logic_vector) is
  begin
    rec.op <= WRITE_OP;
    rec.addr <= std_logic_vector(to_unsigned(addr, rec.addr'length));
    rec.data_to <= data;
    request(rec);
  end procedure;

  procedure read(signal rec : inout trans_rec; addr : natural; data : out std_logic_vector) is
  begin
    rec.op <= READ_OP;
    rec.addr <= std_logic_vector(to_unsigned(addr, rec.addr'length));
    request(rec);
    data := rec.data_from;
  end procedure;

  procedure wait_clocks(signal rec : inout trans_rec; n : natural) is
  begin
    rec.op <= WAIT_CLOCKS;
    rec.data_to <= std_logic_vector(to_unsigned(n, rec.data_to'length));
    request(rec);
  end procedure;

  impure function errors_of(signal rec : in trans_rec) return integer is
  begin
    return rec.int_from;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.trans_pkg.all;

entity memory_vc is
  port (clk : in std_logic; trans : inout trans_rec);
end entity;

architecture model of memory_vc is
begin
  trans.rdy <= integer'low;
  trans.op <= NONE;
  trans.addr <= (others => 'Z');
  trans.data_to <= (others => 'Z');

  dispatcher : process
    type mem_t is array (0 to 255) of std_logic_vector(15 downto 0);
    variable mem : mem_t := (others => x"dead");
    variable errors, n : natural := 0;
    variable count : integer := 0;
  begin
    trans.ack <= 0;
    trans.data_from <= (others => 'Z');
    trans.int_from <= integer'low;
    loop
      wait until trans.rdy /= count;
      count := trans.rdy;
      wait until rising_edge(clk);
      case trans.op is
        when WRITE_OP =>
          if is_x(trans.addr) then
            errors := errors + 1;
            report "write with unknown address " & to_string(trans.addr) severity error;
          else
            mem(to_integer(unsigned(trans.addr))) := trans.data_to;
          end if;
        when READ_OP =>
          trans.data_from <= mem(to_integer(unsigned(trans.addr)));
        when WAIT_CLOCKS =>
          n := to_integer(unsigned(trans.data_to));
          for i in 2 to n loop
            wait until rising_edge(clk);
          end loop;
        when GET_ERRORS =>
          trans.int_from <= errors;
        when NONE =>
          report "empty transaction" severity warning;
      end case;
      trans.ack <= count;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.trans_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal clk : std_logic := '0';
  signal running : boolean := true;
  signal trans : trans_rec;
begin
  clk <= not clk after 5 ns when running;
  vc : entity work.memory_vc port map (clk, trans);
  -- a stray driver that comes alive late and collides with the sequencer on the upper address bits
  trans.addr <= (others => 'Z'), "0000ZZZZ" after 150 ns;

  sequencer : process
    variable d : std_logic_vector(15 downto 0);
    variable t0 : time;
  begin
    trans.rdy <= 0;
    trans.ack <= integer'low;
    trans.data_from <= (others => 'Z');
    trans.int_from <= integer'low;
    wait for 1 ns;
    report "idle record: rdy " & integer'image(trans.rdy) & " ack " & integer'image(trans.ack) & " op " &
           op_t'image(trans.op) & " addr " & to_string(trans.addr);
    for i in 0 to 3 loop
      write(trans, 16 * i, std_logic_vector(to_unsigned(1000 + i, 16)));
    end loop;
    for i in 3 downto 0 loop
      read(trans, 16 * i, d);
      report "read " & integer'image(16 * i) & " = " & integer'image(to_integer(unsigned(d)));
      assert to_integer(unsigned(d)) = 1000 + i report "read back" severity error;
    end loop;
    read(trans, 1, d);
    report "unwritten word " & to_hstring(d);
    t0 := now;
    wait_clocks(trans, 5);
    report "five clocks took " & time'image(now - t0);
    -- a write whose address the sequencer and a stray driver both drive
    trans.op <= GET_ERRORS;
    request(trans);
    report "errors before " & integer'image(errors_of(trans)) & ", requests " & integer'image(trans.rdy);
    write(trans, 2, x"abcd");
    trans.op <= GET_ERRORS;
    request(trans);
    report "errors after the colliding write " & integer'image(errors_of(trans));
    running <= false;
    wait;
  end process;
end architecture;
