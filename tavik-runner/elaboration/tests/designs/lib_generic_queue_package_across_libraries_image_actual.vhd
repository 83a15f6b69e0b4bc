library ieee;
use ieee.std_logic_1164.all;
library vlib;
use vlib.byte_queue;
use vlib.int_queue.all;
entity tb is end entity;
architecture sim of tb is
  shared variable bq : byte_queue.queue_t;
  shared variable iq : queue_t;
begin
  process
    variable b : std_logic_vector(7 downto 0);
  begin
    bq.put(x"12"); bq.put(x"AB"); bq.put(x"C0");
    for i in 1 to 5 loop iq.put(i * i); end loop;
    report "bq " & bq.dump & " n=" & integer'image(bq.count);
    b := bq.get;
    report "got " & to_hstring(b) & " now " & bq.dump;
    report "iq " & iq.dump & " first " & integer'image(iq.get);
    bq.put(x"01"); bq.put(x"02");
    bq.put(x"03");
    report "unreachable";
    wait;
  end process;
end architecture;
