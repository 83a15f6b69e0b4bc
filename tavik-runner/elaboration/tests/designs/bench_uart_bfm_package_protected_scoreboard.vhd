library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package uart_bfm is
  constant BIT_TIME : time := 80 ns;
  procedure uart_send(signal tx : out std_logic; data : std_logic_vector(7 downto 0); parity : boolean := false);
  procedure uart_recv(signal rx : in std_logic; data : out std_logic_vector; ok : out boolean; parity : boolean := false);
  function parity_of(v : std_logic_vector) return std_logic;
  type score_t is protected
    procedure expect(v : std_logic_vector);
    procedure check(v : std_logic_vector; tag : string := "");
    impure function errors return natural;
    impure function pending return natural;
  end protected;
end package;
package body uart_bfm is
  function parity_of(v : std_logic_vector) return std_logic is
    variable p : std_logic := '0';
  begin
    for i in v'range loop p := p xor v(i); end loop;
    return p;
  end;
  procedure uart_send(signal tx : out std_logic; data : std_logic_vector(7 downto 0); parity : boolean := false) is
  begin
    tx <= '0'; wait for BIT_TIME;
    for i in data'reverse_range loop
      tx <= data(i); wait for BIT_TIME;
    end loop;
    if parity then tx <= parity_of(data); wait for BIT_TIME; end if;
    tx <= '1'; wait for BIT_TIME;
  end;
  procedure uart_recv(signal rx : in std_logic; data : out std_logic_vector; ok : out boolean; parity : boolean := false) is
    variable d : std_logic_vector(data'length - 1 downto 0);
  begin
    wait until falling_edge(rx);
    wait for BIT_TIME / 2;
    if rx /= '0' then ok := false; return; end if;
    for i in 0 to d'high loop
      wait for BIT_TIME;
      d(i) := rx;
    end loop;
    ok := true;
    if parity then
      wait for BIT_TIME;
      if rx /= parity_of(d) then ok := false; end if;
    end if;
    wait for BIT_TIME;
    if rx /= '1' then ok := false; end if;
    data := d;
  end;
  type score_t is protected body
    type item;
    type item_ptr is access item;
    type item is record
      v : std_logic_vector(7 downto 0);
      next_item : item_ptr;
    end record;
    variable head, tail : item_ptr := null;
    variable n_err, n_pend : natural := 0;
    procedure expect(v : std_logic_vector) is
      variable it : item_ptr := new item'(v, null);
    begin
      if tail = null then head := it; else tail.next_item := it; end if;
      tail := it;
      n_pend := n_pend + 1;
    end;
    procedure check(v : std_logic_vector; tag : string := "") is
      variable it : item_ptr;
    begin
      if head = null then
        report tag & "unexpected " & to_hstring(v) severity error;
        n_err := n_err + 1;
        return;
      end if;
      it := head;
      head := head.next_item;
      if head = null then tail := null; end if;
      n_pend := n_pend - 1;
      if it.v /= v then
        report tag & "mismatch got " & to_hstring(v) & " exp " & to_hstring(it.v) severity error;
        n_err := n_err + 1;
      else
        report tag & "ok " & to_hstring(v);
      end if;
      deallocate(it);
    end;
    impure function errors return natural is begin return n_err; end;
    impure function pending return natural is begin return n_pend; end;
  end protected body;
end package body;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity loopback is
  generic (invert_bit : integer := -1);
  port (rx : in std_logic; tx : out std_logic);
end;
architecture rtl of loopback is
begin
  tx <= rx;
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.uart_bfm.all;
entity tb is end;
architecture sim of tb is
  signal line_in, line_out : std_logic := '1';
  shared variable sb : score_t;
  signal done : boolean := false;
  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  constant stim : byte_array := (x"55", x"a3", x"00", x"ff", x"3c");
  procedure send_all(signal tx : out std_logic; bytes : byte_array; parity : boolean) is
  begin
    for i in bytes'range loop
      sb.expect(bytes(i));
      uart_send(tx, bytes(i), parity);
    end loop;
  end;
begin
  dut: entity work.loopback port map (rx => line_in, tx => line_out);
  driver: process begin
    wait for 100 ns;
    send_all(line_in, stim(0 to 2), false);
    wait for 200 ns;
    send_all(line_in, stim(3 to 4), false);
    wait for 2 us;
    done <= true;
    wait;
  end process;
  receiver: process
    variable d : std_logic_vector(7 downto 0);
    variable ok : boolean;
    variable count : natural := 0;
  begin
    loop
      uart_recv(line_out, d, ok);
      exit when done;
      count := count + 1;
      if ok then sb.check(d, "rx" & integer'image(count) & ": ");
      else report "framing error" severity error; end if;
      exit when count = stim'length;
    end loop;
    report "received " & integer'image(count) & " errors=" & integer'image(sb.errors) & " pending=" & integer'image(sb.pending) & " at " & time'image(now);
    wait;
  end process;
end;
