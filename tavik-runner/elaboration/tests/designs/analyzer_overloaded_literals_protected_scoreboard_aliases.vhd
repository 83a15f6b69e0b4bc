library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type opcode is (nop, rd, wr, idle);
  type status is (ok, err, idle);            -- idle shared with opcode
  subtype addr_t is unsigned(7 downto 0);
  subtype data_t is std_ulogic_vector(15 downto 0);
  type txn is record
    op   : opcode;
    addr : addr_t;
    data : data_t;
  end record;
  type txn_array is array (natural range <>) of txn;
  constant NULL_TXN : txn := (op => nop, addr => (others => '0'), data => (others => 'Z'));

  type level is ('L', 'M', 'H');             -- character literals shared with std_ulogic
  type level_vec is array (natural range <>) of level;
  function max_level(v : level_vec) return level;
  subtype r_level is max_level level;

  function to_string(o : opcode) return string;
  function to_string(s : status) return string;
  function parity(d : data_t) return std_ulogic;
  function parity(d : bit_vector) return bit;
  function make(op : opcode; addr : natural := 0; data : data_t := (others => '0')) return txn;

  type scoreboard is protected
    procedure push(t : txn);
    impure function pop return txn;
    impure function count return natural;
    procedure clear;
  end protected;

  alias word_parity is parity [data_t return std_ulogic];
  attribute weight : natural;
  attribute weight of parity [data_t return std_ulogic] : function is 2;
  attribute weight of parity [bit_vector return bit] : function is 1;
end package;

package body bus_pkg is
  function max_level(v : level_vec) return level is
    variable r : level := 'L';
  begin
    for i in v'range loop
      if level'pos(v(i)) > level'pos(r) then r := v(i); end if;
    end loop;
    return r;
  end;

  function to_string(o : opcode) return string is begin return opcode'image(o); end;
  function to_string(s : status) return string is begin return status'image(s); end;

  function parity(d : data_t) return std_ulogic is
    variable p : std_ulogic := '0';
  begin
    for i in d'range loop p := p xor d(i); end loop;
    return p;
  end;

  function parity(d : bit_vector) return bit is
    variable p : bit := '0';
  begin
    for i in d'reverse_range loop p := p xor d(i); end loop;
    return p;
  end;

  function make(op : opcode; addr : natural := 0; data : data_t := (others => '0')) return txn is
  begin
    return (op => op, addr => to_unsigned(addr, addr_t'length), data => data);
  end;

  type scoreboard is protected body
    type txn_ptr is access txn_array;
    variable store : txn_ptr := new txn_array(0 to 15);
    variable head, tail : natural := 0;

    procedure push(t : txn) is
    begin
      store(tail mod store'length) := t;
      tail := tail + 1;
    end;

    impure function pop return txn is
      variable t : txn;
    begin
      if head = tail then return NULL_TXN; end if;
      t := store(head mod store'length);
      head := head + 1;
      return t;
    end;

    impure function count return natural is begin return tail - head; end;
    procedure clear is begin head := 0; tail := 0; end;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity tb is
  generic (DEPTH : positive := 4; NAME : string := "bench");
end;

architecture sim of tb is
  shared variable sb : scoreboard;
  signal clk   : std_ulogic := '0';
  signal req   : txn := NULL_TXN;
  signal lvl   : r_level;
  signal flags : std_ulogic_vector(DEPTH - 1 downto 0);
  signal st    : status := idle;
  alias req_op : opcode is req.op;
  alias hi_byte is req.data(15 downto 8);
  constant PATTERN : txn_array(0 to 2) := (
    0 => make(wr, 16#10#, x"00FF"),
    1 => make(rd, addr => 16#10#),
    2 => (op => idle, addr => x"20", data => (others => '1')));
begin
  clk <= not clk after 5 ns when now < 60 ns;

  lvl <= 'M';
  lvl <= 'H';

  gen : for i in flags'range generate
    flags(i) <= req.data(i) when i mod 2 = 0 else not req.data(i);
  end generate;

  driver : process
  begin
    for i in PATTERN'range loop
      wait until rising_edge(clk);
      req <= PATTERN(i);
      sb.push(PATTERN(i));
    end loop;
    wait until rising_edge(clk);
    req <= NULL_TXN;
    wait;
  end process;

  checker : process (clk)
    variable t : txn;
    variable n : natural := 0;
  begin
    if rising_edge(clk) and req_op /= nop then
      t := sb.pop;
      assert t = req report "mismatch at " & to_string(req_op) severity error;
      case req_op is
        when wr => st <= ok;
        when rd | idle => st <= status'(idle);
        when others => st <= err;
      end case;
      n := n + 1;
      report NAME & ": " & to_string(t.op) & " parity " & std_ulogic'image(word_parity(t.data))
        & " weight " & integer'image(parity [data_t return std_ulogic]'weight)
        & " hi " & to_hstring(hi_byte);
    end if;
  end process;

  postponed assert lvl /= 'L' report "level low";
end architecture;
