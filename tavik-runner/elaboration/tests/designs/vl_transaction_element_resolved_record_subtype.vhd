library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package resolution_pkg is
  function resolved_max(s : integer_vector) return integer;
  subtype integer_max is resolved_max integer;
  type integer_max_vector is array (natural range <>) of integer_max;

  function resolved_max(s : std_ulogic_vector) return std_ulogic;
  subtype slv_max_c is (resolved_max) std_ulogic_vector;

  function resolved_max(s : boolean_vector) return boolean;
  subtype boolean_max is resolved_max boolean;

  type tx_op_t is (NOT_DRIVEN, WAIT_CLOCK, WRITE_OP, READ_OP, ASYNC_WRITE);
  type tx_op_vector is array (natural range <>) of tx_op_t;
  function resolved_max(s : tx_op_vector) return tx_op_t;
  subtype tx_op_max is resolved_max tx_op_t;

  procedure toggle(signal s : inout integer_max);
  procedure wait_for_toggle(signal s : in integer_max);
end package;

package body resolution_pkg is
  function resolved_max(s : integer_vector) return integer is
  begin
    return maximum(s);
  end function;

  function resolved_max(s : std_ulogic_vector) return std_ulogic is
  begin
    return maximum(s);
  end function;

  function resolved_max(s : boolean_vector) return boolean is
  begin
    return or s;
  end function;

  function resolved_max(s : tx_op_vector) return tx_op_t is
  begin
    return maximum(s);
  end function;

  procedure toggle(signal s : inout integer_max) is
  begin
    s <= s + 1;
  end procedure;

  procedure wait_for_toggle(signal s : in integer_max) is
  begin
    wait on s;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.resolution_pkg.all;

package tx_pkg is
  type address_bus_rec_t is record
    rdy : integer_max;
    ack : integer_max;
    operation : tx_op_max;
    address : slv_max_c;
    data_to_model : slv_max_c;
    data_from_model : slv_max_c;
    error_count : integer_max;
    last : boolean_max;
  end record;

  subtype bus32_t is address_bus_rec_t(address(15 downto 0), data_to_model(31 downto 0),
                                       data_from_model(31 downto 0));

  procedure write_tx(signal rec : inout address_bus_rec_t; addr, data : std_logic_vector);
  procedure read_tx(signal rec : inout address_bus_rec_t; addr : std_logic_vector;
                    variable data : out std_logic_vector);
  procedure wait_clocks(signal rec : inout address_bus_rec_t; n : natural);
end package;

package body tx_pkg is
  procedure do_tx(signal rec : inout address_bus_rec_t) is
  begin
    toggle(rec.rdy);
    wait_for_toggle(rec.ack);
  end procedure;

  procedure write_tx(signal rec : inout address_bus_rec_t; addr, data : std_logic_vector) is
  begin
    rec.operation <= WRITE_OP;
    rec.address <= std_ulogic_vector(resize(unsigned(addr), rec.address'length));
    rec.data_to_model <= std_ulogic_vector(resize(unsigned(data), rec.data_to_model'length));
    do_tx(rec);
  end procedure;

  procedure read_tx(signal rec : inout address_bus_rec_t; addr : std_logic_vector;
                    variable data : out std_logic_vector) is
  begin
    rec.operation <= READ_OP;
    rec.address <= std_ulogic_vector(resize(unsigned(addr), rec.address'length));
    do_tx(rec);
    data := std_logic_vector(resize(unsigned(rec.data_from_model), data'length));
  end procedure;

  procedure wait_clocks(signal rec : inout address_bus_rec_t; n : natural) is
  begin
    rec.operation <= WAIT_CLOCK;
    rec.data_to_model <= std_ulogic_vector(to_unsigned(n, rec.data_to_model'length));
    do_tx(rec);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.resolution_pkg.all;
use work.tx_pkg.all;

entity reg_vc is
  generic (wait_states : natural := 1);
  port (clk : in std_logic; trans : inout address_bus_rec_t);
end entity;

architecture model of reg_vc is
  type regs_t is array (0 to 15) of std_ulogic_vector(trans.data_to_model'range);
begin
  process
    variable regs : regs_t := (others => (others => '0'));
    variable idx : natural;
  begin
    trans.ack <= 0;
    trans.error_count <= 0;
    trans.data_from_model <= (trans.data_from_model'range => 'U');
    trans.last <= false;
    wait for 0 ns;
    loop
      wait_for_toggle(trans.rdy);
      idx := to_integer(unsigned(trans.address(3 downto 0)));
      case trans.operation is
        when WRITE_OP =>
          for i in 1 to wait_states loop
            wait until rising_edge(clk);
          end loop;
          if unsigned(trans.address) > 15 then
            trans.error_count <= trans.error_count + 1;
            report "write outside the register file: x" & to_hstring(trans.address) severity warning;
          else
            regs(idx) := trans.data_to_model;
          end if;
        when READ_OP =>
          wait until rising_edge(clk);
          trans.data_from_model <= regs(idx);
        when WAIT_CLOCK =>
          for i in 1 to to_integer(unsigned(trans.data_to_model)) loop
            wait until rising_edge(clk);
          end loop;
        when others =>
          report "unsupported operation " & tx_op_t'image(trans.operation) severity error;
      end case;
      trans.last <= trans.operation = WAIT_CLOCK;
      toggle(trans.ack);
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.resolution_pkg.all;
use work.tx_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal trans : bus32_t;
  signal done : boolean := false;
  signal driven_c : slv_max_c(3 downto 0) := "0101";
begin
  clk <= not clk after 5 ns when not done;
  vc : entity work.reg_vc generic map (wait_states => 2) port map (clk => clk, trans => trans);

  driven_c <= "0110";

  ctrl : process
    variable rd : std_logic_vector(31 downto 0);
    variable short : std_logic_vector(7 downto 0);
  begin
    trans.rdy <= 0;
    trans.operation <= NOT_DRIVEN;
    trans.address <= (others => 'U');
    trans.data_to_model <= (others => 'U');
    trans.error_count <= 0;
    trans.last <= false;
    wait for 0 ns;
    report "address width " & integer'image(trans.address'length) & " data " & to_string(trans.data_to_model)
      & " rdy " & integer'image(trans.rdy);
    write_tx(trans, x"3", x"DEADBEEF");
    report "write done at " & time'image(now) & " ack " & integer'image(trans.ack);
    write_tx(trans, x"0007", x"12");
    write_tx(trans, x"0123", x"FF");
    read_tx(trans, x"3", rd);
    report "read 3 = x" & to_hstring(rd) & " at " & time'image(now);
    read_tx(trans, x"7", short);
    report "read 7 = x" & to_hstring(short);
    read_tx(trans, x"4", rd);
    report "read 4 = x" & to_hstring(rd);
    wait_clocks(trans, 3);
    report "waited until " & time'image(now) & " last " & boolean'image(trans.last) & " errors "
      & integer'image(trans.error_count) & " rdy " & integer'image(trans.rdy) & " op "
      & tx_op_t'image(trans.operation);
    report "driven_c " & to_string(driven_c);
    done <= true;
    wait;
  end process;
end architecture;
