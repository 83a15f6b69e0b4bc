-- Transaction records between a test controller and verification components:
-- whole-array resolution functions (max-resolved vectors), toggle handshakes,
-- records with unconstrained resolved elements constrained at the signal.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package trans_support_pkg is
  type slv_array_t is array (natural range <>) of std_ulogic_vector;
  function resolved_max (s : slv_array_t) return std_ulogic_vector;
  subtype slv_max_t is resolved_max std_ulogic_vector;

  function resolved_max (s : integer_vector) return integer;
  subtype integer_max_t is resolved_max integer;

  type time_vector_t is array (natural range <>) of time;
  function resolved_max (s : time_vector_t) return time;
  subtype time_max_t is resolved_max time;

  function resolved_max (s : boolean_vector) return boolean;
  subtype boolean_max_t is resolved_max boolean;

  type operation_t is (NOT_DRIVEN, WAIT_FOR_CLOCK, WRITE_OP, READ_OP, READ_CHECK, MULTIPLE_DRIVER);
  type operation_vector_t is array (natural range <>) of operation_t;
  function resolved_op (s : operation_vector_t) return operation_t;
  subtype operation_res_t is resolved_op operation_t;

  subtype handshake_t is boolean_max_t;

  procedure toggle (signal s : inout boolean_max_t);
  procedure request_transaction (signal rdy : inout handshake_t; signal ack : in handshake_t);
  procedure wait_for_transaction (signal clk : in std_logic; signal rdy : in handshake_t; signal ack : in handshake_t);
end package trans_support_pkg;

package body trans_support_pkg is
  function resolved_max (s : slv_array_t) return std_ulogic_vector is
    variable result : std_ulogic_vector(s(s'low)'range) := (others => '0');
  begin
    for i in s'range loop
      if unsigned(to_01(s(i))) > unsigned(to_01(result)) then
        result := s(i);
      end if;
    end loop;
    return result;
  end function resolved_max;

  function resolved_max (s : integer_vector) return integer is
  begin
    return maximum(s);
  end function resolved_max;

  function resolved_max (s : time_vector_t) return time is
    variable r : time := 0 fs;
  begin
    for i in s'range loop
      r := maximum(r, s(i));
    end loop;
    return r;
  end function resolved_max;

  function resolved_max (s : boolean_vector) return boolean is
  begin
    return or s;
  end function resolved_max;

  function resolved_op (s : operation_vector_t) return operation_t is
    variable r : operation_t := NOT_DRIVEN;
  begin
    for i in s'range loop
      if s(i) /= NOT_DRIVEN then
        if r /= NOT_DRIVEN then
          return MULTIPLE_DRIVER;
        end if;
        r := s(i);
      end if;
    end loop;
    return r;
  end function resolved_op;

  procedure toggle (signal s : inout boolean_max_t) is
  begin
    s <= not s;
  end procedure toggle;

  procedure request_transaction (signal rdy : inout handshake_t; signal ack : in handshake_t) is
  begin
    toggle(rdy);
    wait for 0 ns;
    wait until rdy = ack;
  end procedure request_transaction;

  procedure wait_for_transaction (signal clk : in std_logic; signal rdy : in handshake_t; signal ack : in handshake_t) is
  begin
    if rdy = ack then
      wait until rdy /= ack;
    end if;
    wait until rising_edge(clk);
  end procedure wait_for_transaction;
end package body trans_support_pkg;

library ieee;
use ieee.std_logic_1164.all;
use work.trans_support_pkg.all;
package bus_trans_pkg is
  type bus_trans_rec_t is record
    rdy          : handshake_t;
    ack          : handshake_t;
    operation    : operation_res_t;
    address      : slv_max_t;
    addr_width   : integer_max_t;
    data_to_vc   : slv_max_t;
    data_from_vc : slv_max_t;
    data_width   : integer_max_t;
    delay        : time_max_t;
    error_count  : integer_max_t;
  end record bus_trans_rec_t;

  subtype bus_trans_32_t is bus_trans_rec_t(
    address(31 downto 0), data_to_vc(31 downto 0), data_from_vc(31 downto 0));

  procedure write (signal trans : inout bus_trans_rec_t; addr, data : std_logic_vector);
  procedure read (signal trans : inout bus_trans_rec_t; addr : std_logic_vector; variable data : out std_logic_vector);
  procedure wait_clocks (signal trans : inout bus_trans_rec_t; n : natural := 1);
end package bus_trans_pkg;

package body bus_trans_pkg is
  procedure write (signal trans : inout bus_trans_rec_t; addr, data : std_logic_vector) is
  begin
    trans.operation  <= WRITE_OP;
    trans.address    <= addr;
    trans.addr_width <= addr'length;
    trans.data_to_vc <= data;
    trans.data_width <= data'length;
    request_transaction(rdy => trans.rdy, ack => trans.ack);
  end procedure write;

  procedure read (signal trans : inout bus_trans_rec_t; addr : std_logic_vector; variable data : out std_logic_vector) is
  begin
    trans.operation  <= READ_OP;
    trans.address    <= addr;
    trans.addr_width <= addr'length;
    trans.data_width <= data'length;
    request_transaction(trans.rdy, trans.ack);
    data := trans.data_from_vc(data'length - 1 downto 0);
  end procedure read;

  procedure wait_clocks (signal trans : inout bus_trans_rec_t; n : natural := 1) is
  begin
    trans.operation  <= WAIT_FOR_CLOCK;
    trans.data_width <= n;
    request_transaction(trans.rdy, trans.ack);
  end procedure wait_clocks;
end package body bus_trans_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.trans_support_pkg.all;
use work.bus_trans_pkg.all;

entity simple_bus_vc is
  port (clk : in std_logic; trans : inout bus_trans_rec_t);
end entity simple_bus_vc;

architecture model of simple_bus_vc is
  type mem_t is array (0 to 255) of std_logic_vector(31 downto 0);
begin
  trans.rdy          <= false;
  trans.operation    <= NOT_DRIVEN;
  trans.address      <= (trans.address'range => '0');
  trans.addr_width   <= 0;
  trans.data_to_vc   <= (trans.data_to_vc'range => '0');
  trans.data_width   <= 0;
  trans.delay        <= 0 ns;

  handler : process
    variable mem : mem_t := (others => (others => '0'));
    variable idx : natural range 0 to 255;
    variable errs : natural := 0;
  begin
    trans.ack <= false;
    trans.error_count <= 0;
    trans.data_from_vc <= (trans.data_from_vc'range => '0');
    loop
      wait_for_transaction(clk, trans.rdy, trans.ack);
      idx := to_integer(unsigned(trans.address(7 downto 0)));
      case trans.operation is
        when WRITE_OP =>
          mem(idx) := trans.data_to_vc;
        when READ_OP | READ_CHECK =>
          trans.data_from_vc <= mem(idx);
        when WAIT_FOR_CLOCK =>
          for i in 1 to trans.data_width loop
            wait until rising_edge(clk);
          end loop;
        when others =>
          errs := errs + 1;
          trans.error_count <= errs;
          report "unexpected operation " & operation_t'image(trans.operation) severity error;
      end case;
      trans.ack <= trans.rdy;
    end loop;
  end process handler;
end architecture model;

library ieee;
use ieee.std_logic_1164.all;
use work.trans_support_pkg.all;
use work.bus_trans_pkg.all;

entity tb_trans_records is
end entity tb_trans_records;

architecture sim of tb_trans_records is
  signal clk   : std_logic := '0';
  signal trans : bus_trans_32_t;
  signal stop  : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;

  vc : entity work.simple_bus_vc port map (clk => clk, trans => trans);

  ctrl : process
    variable data : std_logic_vector(31 downto 0);
  begin
    trans.rdy <= false;
    trans.operation <= NOT_DRIVEN;
    trans.address <= (others => '0');
    trans.addr_width <= 0;
    trans.data_to_vc <= (others => '0');
    trans.data_width <= 0;
    trans.delay <= 0 ns;
    wait_clocks(trans, 4);
    write(trans, x"00000010", x"A5A5_0001");
    read(trans, x"00000010", data);
    assert data = x"A5A50001" report "read back " & to_hstring(data) severity error;
    assert trans.error_count = 0;
    stop <= true;
    wait;
  end process ctrl;
end architecture sim;
