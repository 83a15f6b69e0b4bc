library ieee;
use ieee.std_logic_1164.all;

package hs_pkg is
  type req_t is record
    valid : std_logic;
    data : natural;
  end record;
  procedure handshake(signal clk : in std_logic; signal req : inout req_t; signal ack : in std_logic;
                      value : natural; limit : time; variable took : out time; variable ok : out boolean);
  procedure watch_edges(signal x : in std_logic; span : time; variable n : out natural);
end package;

package body hs_pkg is
  procedure handshake(signal clk : in std_logic; signal req : inout req_t; signal ack : in std_logic;
                      value : natural; limit : time; variable took : out time; variable ok : out boolean) is
    variable t0 : time := now;
  begin
    req.data <= value;
    req.valid <= '1';
    wait until rising_edge(clk) and ack = '1' for limit;
    ok := ack = '1' and clk'event;
    took := now - t0;
    req.valid <= '0';
    if ack = '1' then
      wait until ack = '0' for limit;
    end if;
  end procedure;

  procedure watch_edges(signal x : in std_logic; span : time; variable n : out natural) is
    variable t_end : time := now + span;
    variable count : natural := 0;
  begin
    while now < t_end loop
      wait on x for t_end - now;
      if x'event and x = '1' then count := count + 1; end if;
    end loop;
    n := count;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.hs_pkg.all;

entity tb is
  generic (FAIL_LAST : boolean := true);
end;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal req : req_t := (valid => '0', data => 0);
  signal ack : std_logic := '0';
  signal slow : natural := 2;
  signal log_sum : natural := 0;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  responder : process
  begin
    wait until req.valid = '1';
    for i in 1 to slow loop
      wait until rising_edge(clk);
    end loop;
    ack <= '1';
    log_sum <= log_sum + req.data;
    wait until req.valid = '0';
    ack <= '0' after 3 ns;
  end process;

  stim : process
    variable took : time;
    variable ok : boolean;
    variable edges : natural;
  begin
    wait for 1 ns;
    for i in 1 to 5 loop
      slow <= i * 2;
      wait for 0 ns;
      handshake(clk, req, ack, i * 10, 60 ns, took, ok);
      report "handshake " & integer'image(i) & " ok " & boolean'image(ok) & " took " & time'image(took);
    end loop;
    watch_edges(clk, 100 ns, edges);
    report "edges in 100 ns: " & integer'image(edges) & " sum " & integer'image(log_sum);
    handshake(clk, req, ack, 1, 0 ns, took, ok);
    report "zero limit ok " & boolean'image(ok) & " took " & time'image(took);
    if FAIL_LAST then
      slow <= 100;
      wait for 0 ns;
      handshake(clk, req, ack, 7, 30 ns, took, ok);
      assert ok report "handshake failed after " & time'image(took) severity failure;
    end if;
    running <= false;
    std.env.finish;
  end process;
end;
