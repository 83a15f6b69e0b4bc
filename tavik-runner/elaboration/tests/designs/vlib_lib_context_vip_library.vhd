library vlib;
context vlib.vlib_context;
library vip;
use vip.uart_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal line_s : std_logic := '1';
  signal data : std_logic_vector(7 downto 0);
  signal go : boolean := false;
  constant id : id_t := alog.new_id("rx");
begin
  vc : entity vip.uart_tx_vc generic map (NAME => "tx") port map (line_s, data, go);
  process
    variable b : std_logic_vector(7 downto 0);
    constant msg : string := "Hi!";
  begin
    for i in msg'range loop
      data <= std_logic_vector(to_unsigned(character'pos(msg(i)), 8));
      go <= true;
      wait for 0 ns;
      go <= false;
      uart_recv(line_s, b, id);
      check_equal(b, data, "byte " & integer'image(i), id);
      log(id, "got '" & character'val(to_integer(unsigned(b))) & "' at " & to_string(now, ns));
    end loop;
    uart_recv(line_s, b, id, 500 ns);
    end_of_test("uart");
  end process;
end architecture;
