-- A bus transaction library in the style of open-source verification component kits: transaction
-- records with unconstrained elements, a record of resolved fields shared by a test sequencer and a bus
-- functional model, overloads told apart by their result type with aliases naming each by its
-- signature, a nested package of limits, a generic function returning its generic type, and context
-- declarations gathering the libraries.
context bus_ieee_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
end context;

context bus_io_ctx is
  library ieee;
  context ieee.ieee_std_context;
  use std.textio.all;
end context;

context work.bus_ieee_ctx;

package bus_types_pkg is
  type bus_op_t is (idle, read, write, read_modify_write);
  type bus_op_vector is array (natural range <>) of bus_op_t;
  -- Drivers that stay idle give way to the one that is not.
  function resolve_op (drivers : bus_op_vector) return bus_op_t;
  subtype resolved_op_t is resolve_op bus_op_t;
  -- Counters of several drivers resolve to the largest.
  function resolve_max (drivers : integer_vector) return integer;
  subtype resolved_count_t is resolve_max integer;

  package limits is
    constant ADDR_W : positive := 16;
    constant DATA_W : positive := 32;
    constant MAX_BURST : positive := 4;
  end package limits;

  type transaction_t is record
    op : bus_op_t;
    address : unsigned;
    data : std_logic_vector;
    burst : positive;
    id : natural;
  end record;
  subtype std_transaction_t is
    transaction_t(address(limits.ADDR_W - 1 downto 0), data(limits.DATA_W - 1 downto 0));
  type transaction_array is array (natural range <>) of std_transaction_t;

  type bus_rec_t is record
    op : resolved_op_t;
    address : std_logic_vector(limits.ADDR_W - 1 downto 0);
    wdata : std_logic_vector(limits.DATA_W - 1 downto 0);
    rdata : std_logic_vector(limits.DATA_W - 1 downto 0);
    request : resolved_count_t;
    ack : resolved_count_t;
  end record;
  constant BUS_REC_INIT : bus_rec_t :=
    (op => idle, address => (others => 'Z'), wdata => (others => 'Z'), rdata => (others => 'Z'),
     request => 0, ack => 0);

  function new_transaction (op : bus_op_t; address : natural; data : natural := 0;
                            burst : positive := 1; id : natural := 0) return std_transaction_t;
  function data_of (t : transaction_t) return natural;
  function data_of (t : transaction_t) return std_logic_vector;
  function data_of (t : transaction_t) return string;
  function to_string (t : transaction_t) return string;
  function is_write (op : bus_op_t) return boolean;

  alias data_natural is data_of [transaction_t return natural];
  alias data_slv is data_of [transaction_t return std_logic_vector];
  alias data_hex is data_of [transaction_t return string];

  function pick generic (type t) parameter (sel : boolean; a, b : t) return t;
  function pick_op is new pick generic map (t => bus_op_t);
  function pick_slv is new pick generic map (t => std_logic_vector);
end package;

package body bus_types_pkg is
  function resolve_op (drivers : bus_op_vector) return bus_op_t is
    variable result : bus_op_t := idle;
  begin
    for i in drivers'range loop
      if drivers(i) /= idle then
        result := drivers(i);
      end if;
    end loop;
    return result;
  end function;

  function resolve_max (drivers : integer_vector) return integer is
    variable result : integer := integer'low;
  begin
    for i in drivers'range loop
      result := maximum(result, drivers(i));
    end loop;
    return result;
  end function;

  function new_transaction (op : bus_op_t; address : natural; data : natural := 0;
                            burst : positive := 1; id : natural := 0) return std_transaction_t is
    variable t : std_transaction_t;
  begin
    t.op := op;
    t.address := to_unsigned(address, t.address'length);
    t.data := std_logic_vector(to_unsigned(data, t.data'length));
    t.burst := burst;
    t.id := id;
    return t;
  end function;

  function data_of (t : transaction_t) return natural is
  begin
    return to_integer(unsigned(t.data));
  end function;

  function data_of (t : transaction_t) return std_logic_vector is
  begin
    return t.data;
  end function;

  function data_of (t : transaction_t) return string is
  begin
    return to_hstring(t.data);
  end function;

  function to_string (t : transaction_t) return string is
  begin
    return bus_op_t'image(t.op) & " @" & to_hstring(t.address) & " = " & data_hex(t) & " x"
      & integer'image(t.burst) & " #" & integer'image(t.id);
  end function;

  function is_write (op : bus_op_t) return boolean is
  begin
    return op = write or op = read_modify_write;
  end function;

  function pick generic (type t) parameter (sel : boolean; a, b : t) return t is
  begin
    if sel then
      return a;
    end if;
    return b;
  end function;
end package body;

context work.bus_ieee_ctx;
use work.bus_types_pkg.all;

package bus_bfm_pkg is
  procedure bus_transfer (signal rec : inout bus_rec_t; variable t : inout transaction_t);
  procedure bus_write (signal rec : inout bus_rec_t; address, data : natural);
  procedure bus_read (signal rec : inout bus_rec_t; address : natural; variable data : out natural);
end package;

package body bus_bfm_pkg is
  procedure bus_transfer (signal rec : inout bus_rec_t; variable t : inout transaction_t) is
    constant ticket : natural := rec.request + 1;
  begin
    rec.op <= t.op;
    rec.address <= std_logic_vector(resize(t.address, rec.address'length));
    rec.wdata <= std_logic_vector(resize(unsigned(t.data), rec.wdata'length)) when is_write(t.op)
                 else (others => 'Z');
    rec.request <= ticket;
    wait until rec.ack = ticket;
    if not is_write(t.op) or t.op = read_modify_write then
      t.data := rec.rdata(t.data'length - 1 downto 0);
    end if;
    rec.op <= idle;
  end procedure;

  procedure bus_write (signal rec : inout bus_rec_t; address, data : natural) is
    variable t : std_transaction_t := new_transaction(write, address, data);
  begin
    bus_transfer(rec, t);
  end procedure;

  procedure bus_read (signal rec : inout bus_rec_t; address : natural; variable data : out natural) is
    variable t : std_transaction_t := new_transaction(read, address);
  begin
    bus_transfer(rec, t);
    data := data_natural(t);
  end procedure;
end package body;

context work.bus_ieee_ctx;
use work.bus_types_pkg.all;
use work.bus_types_pkg.limits.all;

-- The bus functional model: serves each new request from a small memory.
entity bus_bfm is
  generic (WORDS : positive := 16; DELAY : time := 3 ns);
  port (rec : inout bus_rec_t := BUS_REC_INIT);
end entity;

architecture model of bus_bfm is
  type memory_t is array (0 to WORDS - 1) of std_logic_vector(DATA_W - 1 downto 0);
begin
  serve : process
    variable memory : memory_t := (others => (others => '0'));
    variable served : natural := 0;
    variable index : natural;
  begin
    wait until rec.request /= served;
    wait for DELAY;
    index := to_integer(unsigned(rec.address)) mod WORDS;
    case rec.op is
      when write =>
        memory(index) := rec.wdata;
      when read =>
        rec.rdata <= memory(index);
      when read_modify_write =>
        rec.rdata <= memory(index);
        memory(index) := memory(index) xor rec.wdata;
      when idle =>
        null;
    end case;
    served := rec.request;
    rec.ack <= served;
  end process;
end architecture;

context work.bus_io_ctx;
use work.bus_types_pkg.all;
use work.bus_types_pkg.limits;
use work.bus_bfm_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal bus_sig : bus_rec_t := BUS_REC_INIT;
  signal seen_ops : natural := 0;
  constant script : transaction_array := (
    new_transaction(write, 3, 16#1234#),
    new_transaction(write, 5, 16#00FF#, id => 1),
    new_transaction(read_modify_write, 5, 16#0F0F#, burst => 2, id => 2),
    new_transaction(read, 5, id => 3));
begin
  bfm : entity work.bus_bfm generic map (WORDS => 8) port map (rec => bus_sig);

  watch : process (all)
    variable count : natural := 0;
  begin
    if bus_sig.op /= idle then
      count := count + 1;
    end if;
    seen_ops <= count;
  end process;

  sequencer : process
    variable t : transaction_t(address(limits.ADDR_W - 1 downto 0), data(limits.DATA_W - 1 downto 0));
    variable d : natural;
    variable l : line;
    variable first : script'element;
    alias op_name is to_string [transaction_t return string];
  begin
    for i in script'range loop
      t := script(i);
      bus_transfer(bus_sig, t);
      write(l, string'("done ") & to_string(t) & " at " & time'image(now));
      writeline(output, l);
    end loop;
    bus_write(bus_sig, 7, 42);
    bus_read(bus_sig, 7, d);
    report "read back " & integer'image(d) & " slv " & to_hstring(data_slv(t)) & " nat "
      & integer'image(data_natural(t)) & " str " & data_of(t);
    first := script(script'low);
    report "pick " & bus_op_t'image(pick_op(false, read, write)) & " " & op_name(first) & " "
      & to_string(pick_slv(true, "10", "01")) & " " & integer'image(limits.MAX_BURST);
    report "record elements " & integer'image(t.data'length) & " " & integer'image(t.address'length)
      & " " & integer'image(script(0).data'length) & " element " & integer'image(first.burst'subtype'high)
      & " subtype " & integer'image(t.data'subtype'length);
    report "bus requests " & integer'image(bus_sig.request) & " acks " & integer'image(bus_sig.ack)
      & " rdata " & to_hstring(bus_sig.rdata) & " ops " & integer'image(seen_ops);
    wait;
  end process;
end architecture;
