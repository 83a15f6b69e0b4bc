-- A handshake checker built on `wait on ... until ... for` with time-outs, 'last_value,
-- 'last_event and 'delayed; one request is never acknowledged and the checker reports it.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal req, ack : std_logic := '0';
  signal data : std_logic_vector(3 downto 0) := "0000";
  signal data_d : std_logic_vector(3 downto 0);
  signal errors : natural := 0;
begin
  data_d <= data'delayed(2 ns);

  stim : process
    procedure send(v : std_logic_vector(3 downto 0); answer : boolean) is
    begin
      data <= v;
      wait for 3 ns;
      req <= '1';
      if answer then
        wait until ack = '1' for 20 ns;
      else
        wait for 25 ns;
      end if;
      req <= '0';
      wait until ack = '0' for 20 ns;
      wait for 2 ns;
    end procedure;
  begin
    send("1010", true);
    send("0110", true);
    send("1111", false);
    send("0001", true);
    wait for 10 ns;
    report "stimulus done, errors " & integer'image(errors);
    wait;
  end process;

  responder : process
    variable n : natural := 0;
  begin
    wait until req = '1';
    n := n + 1;
    if n /= 3 then
      wait for n * 2 ns;
      ack <= '1';
      wait until req = '0';
      wait for 1 ns;
      ack <= '0';
    end if;
  end process;

  checker : process
    variable t0 : time;
  begin
    wait on req until req = '1' for 100 ns;
    if req /= '1' then
      report "no request for 100 ns, checker ends at " & time'image(now);
      wait;
    end if;
    t0 := now;
    assert req'last_value = '0' report "request rose from " & std_logic'image(req'last_value) severity error;
    report "request at " & time'image(now) & " data " & to_string(data) & " delayed " & to_string(data_d)
      & " data stable for " & time'image(data'last_event);
    wait on ack until ack = '1' for 10 ns;
    if ack = '1' then
      report "ack after " & time'image(now - t0) & ", ack'last_value " & std_logic'image(ack'last_value)
        & ", data 2 ns ago " & to_string(data_d);
    else
      report "no ack within 10 ns of the request at " & time'image(t0) severity error;
      errors <= errors + 1;
    end if;
    wait on req until req = '0';
  end process;
end architecture;
