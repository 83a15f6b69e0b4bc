library vlib;
context vlib.vlib_context;
package uart_pkg is
  constant BIT_TIME : time := 80 ns;
  procedure uart_send(signal tx : out std_logic; b : std_logic_vector(7 downto 0); id : id_t);
  procedure uart_recv(signal rx : in std_logic; variable b : out std_logic_vector(7 downto 0); id : id_t;
                      timeout : time := 2 us);
end package;

package body uart_pkg is
  procedure uart_send(signal tx : out std_logic; b : std_logic_vector(7 downto 0); id : id_t) is
  begin
    tx <= '0';
    wait for BIT_TIME;
    for i in 0 to 7 loop
      tx <= b(i);
      wait for BIT_TIME;
    end loop;
    tx <= '1';
    wait for BIT_TIME;
    log(id, "sent " & to_string(b, HEXA), DEBUG);
  end procedure;

  procedure uart_recv(signal rx : in std_logic; variable b : out std_logic_vector(7 downto 0); id : id_t;
                      timeout : time := 2 us) is
    variable v : std_logic_vector(7 downto 0);
  begin
    wait until rx = '0' for timeout;
    if rx /= '0' then
      alert(id, "no start bit within " & to_string(timeout, us));
      b := (others => 'X');
      return;
    end if;
    wait for BIT_TIME / 2;
    for i in 0 to 7 loop
      wait for BIT_TIME;
      v(i) := rx;
    end loop;
    wait for BIT_TIME;
    if rx /= '1' then
      alert(id, "framing error", WARNING);
    end if;
    b := v;
  end procedure;
end package body;

library vlib;
context vlib.vlib_context;
use work.uart_pkg.all;
entity uart_tx_vc is
  generic (NAME : string := "tx_vc");
  port (tx : out std_logic := '1'; data : in std_logic_vector(7 downto 0); go : in boolean);
end entity;
architecture behav of uart_tx_vc is
  constant id : id_t := alog.new_id(NAME);
begin
  process
  begin
    wait until go;
    uart_send(tx, data, id);
  end process;
end architecture;
