library ieee;
use ieee.std_logic_1164.all;
entity driver is
  port (en : in std_logic; val : in std_logic; bus_o : out std_logic);
end entity;
architecture a of driver is
begin
  process (en, val)
  begin
    if en = '1' then
      bus_o <= val;
    else
      bus_o <= 'Z';
    end if;
    if bus_o'driving then
      null;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal bus_s : std_logic;
  signal en_a, en_b, va, vb : std_logic := '0';
  signal clk : bit := '0';
  signal cnt : natural := 0;
  signal g_in : bit := '0';
  function wired_or(v : bit_vector) return bit is
  begin
    for i in v'range loop
      if v(i) = '1' then return '1'; end if;
    end loop;
    return '0';
  end function;
  subtype rbit is wired_or bit;
  type rbit_vector is array (natural range <>) of rbit;
  type int_vec is array (natural range <>) of integer;
  function sum_res(v : int_vec) return integer is
    variable s : integer := -1;
  begin
    for i in v'range loop s := s + v(i) + 1; end loop;
    return s;
  end function;
  subtype rint is sum_res integer;
  signal guarded_bus : rbit_vector(1 downto 0) bus := "00";
  signal reg_b : rint register := 0;
  disconnect guarded_bus : rbit_vector after 2 ns;
  disconnect reg_b : rint after 1 ns;
  signal wr : rbit;
begin
  da : entity work.driver port map (en_a, va, bus_s);
  db : entity work.driver port map (en_b, vb, bus_s);

  blk : block (g_in = '1')
  begin
    guarded_bus <= guarded "11";
    reg_b <= guarded 42;
  end block;

  wr <= '1' when cnt = 3 else '0';

  post : postponed process (cnt)
  begin
    report "postponed sees cnt=" & integer'image(cnt) & " bus=" & std_logic'image(bus_s);
  end process;

  process
    variable t0 : time;
  begin
    report "resolution_limit = " & time'image(std.env.resolution_limit);
    report "driving_value init " & std_logic'image(en_a'driving_value) & " driving " & boolean'image(en_a'driving);
    en_a <= '1'; va <= '1';
    wait for 1 ns;
    report "bus after a drives 1: " & std_logic'image(bus_s) & " va'driving_value=" & std_logic'image(va'driving_value);
    en_b <= '1'; vb <= '0';
    wait for 1 ns;
    report "bus with conflict: " & std_logic'image(bus_s);
    en_a <= '0';
    wait for 1 ns;
    report "bus after a released: " & std_logic'image(bus_s);
    report "last_active en_a " & time'image(en_a'last_active) & " last_event " & time'image(en_a'last_event);
    va <= '1';   -- same value: active, no event
    wait for 0 ns;
    report "after same-value assign: last_active " & time'image(va'last_active) & " last_event " & time'image(va'last_event);
    cnt <= 1; wait for 0 ns; cnt <= 2; wait for 0 ns; cnt <= 3;
    wait for 1 ns;
    report "wired: " & bit'image(wr);
    -- guarded block with disconnect
    g_in <= '1';
    wait for 1 ns;
    report "guard on: bus=" & to_string(bit_vector(guarded_bus)) & " reg=" & integer'image(reg_b);
    g_in <= '0';
    wait for 1500 ps;
    report "guard off 1.5ns: bus=" & to_string(bit_vector(guarded_bus)) & " reg=" & integer'image(reg_b);
    wait for 1 ns;
    report "guard off 2.5ns: bus=" & to_string(bit_vector(guarded_bus)) & " reg=" & integer'image(reg_b);
    -- wait until ... for
    t0 := now;
    wait until clk = '1' for 5 ns;
    report "timeout after " & time'image(now - t0) & " clk=" & bit'image(clk);
    clk <= '1' after 3 ns;
    t0 := now;
    wait until clk = '1' for 5 ns;
    report "woke after " & time'image(now - t0) & " clk=" & bit'image(clk);
    t0 := now;
    wait on clk until clk = '0' for 2 ns;
    report "wait on/until/for after " & time'image(now - t0);
    cnt <= 10;
    wait;
  end process;
end architecture;
