-- Open-drain two-wire bus: a master and two targets share scl/sda through inout ports with pull-ups;
-- targets get their addresses from generics computed from earlier generics, their data registers
-- come out through buffer ports, and the master's status port is a record taken apart element by element.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package tw_pkg is
  type status_t is record busy : std_logic; nacks : natural; last : std_logic_vector(7 downto 0); end record;
  function od(b : std_logic) return std_logic;  -- open-drain drive of a bit
end;
package body tw_pkg is
  function od(b : std_logic) return std_logic is begin
    if b = '0' then return '0'; else return 'Z'; end if;
  end;
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.tw_pkg.all;
entity tw_target is
  generic (BASE : natural; INDEX : natural; ADDR : natural := BASE + INDEX; RESET : std_logic_vector(7 downto 0) := x"00");
  port (scl : in std_logic; sda : inout std_logic; data : buffer std_logic_vector(7 downto 0) := RESET; hits : out natural := 0);
end;
architecture rtl of tw_target is
begin
  process
    variable sh : std_logic_vector(7 downto 0);
    variable n : natural := 0;
  begin
    sda <= 'Z';
    loop
      -- wait for a start: sda falls while scl is high
      wait until falling_edge(sda) and to_x01(scl) = '1';
      for i in 7 downto 0 loop
        wait until rising_edge(scl); sh(i) := to_x01(sda);
      end loop;
      if to_integer(unsigned(sh(7 downto 1))) = ADDR then
        wait until falling_edge(scl); sda <= od('0');   -- ack
        wait until falling_edge(scl); sda <= 'Z';
        if sh(0) = '0' then
          for i in 7 downto 0 loop wait until rising_edge(scl); sh(i) := to_x01(sda); end loop;
          data <= sh;
          wait until falling_edge(scl); sda <= od('0');
          wait until falling_edge(scl); sda <= 'Z';
        else
          for i in 7 downto 0 loop sda <= od(data(i)); wait until falling_edge(scl); end loop;
          sda <= 'Z';
          wait until falling_edge(scl);
        end if;
        n := n + 1; hits <= n;
      end if;
    end loop;
  end process;
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use work.tw_pkg.all;
entity tb is end;
architecture sim of tb is
  constant HALF : time := 5 ns;
  signal scl, sda : std_logic;
  signal d0, d1 : std_logic_vector(7 downto 0);
  signal h0, h1 : natural;
  signal st : status_t := ('0', 0, x"00");
  signal busy : std_logic; signal nacks : natural; signal last : std_logic_vector(7 downto 0);
begin
  scl <= 'H'; sda <= 'H';
  t0 : entity work.tw_target generic map (BASE => 16#20#, INDEX => 0) port map (scl, sda, d0, h0);
  t1 : entity work.tw_target generic map (16#20#, 3, RESET => x"5A") port map (scl => scl, sda => sda, data => d1, hits => h1);
  busy <= st.busy; nacks <= st.nacks; last <= st.last;
  master : process
    variable acked : boolean;
    procedure start is begin
      sda <= 'H'; scl <= 'H'; wait for HALF; sda <= '0'; wait for HALF; scl <= '0';
    end;
    procedure stop is begin
      sda <= '0'; wait for HALF; scl <= 'H'; wait for HALF; sda <= 'H'; wait for HALF;
    end;
    procedure send(b : std_logic_vector(7 downto 0); ok : out boolean) is begin
      for i in 7 downto 0 loop
        sda <= od(b(i)) ; if b(i) = '1' then sda <= 'H'; end if;
        wait for HALF; scl <= 'H'; wait for HALF; scl <= '0';
      end loop;
      sda <= 'H'; wait for HALF; scl <= 'H'; wait for 1 ns; ok := to_x01(sda) = '0'; wait for HALF - 1 ns; scl <= '0';
    end;
    procedure recv(b : out std_logic_vector(7 downto 0)) is begin
      sda <= 'H';
      for i in 7 downto 0 loop wait for HALF; scl <= 'H'; wait for 1 ns; b(i) := to_x01(sda); wait for HALF - 1 ns; scl <= '0'; end loop;
      wait for HALF; scl <= 'H'; wait for HALF; scl <= '0';
    end;
    variable rx : std_logic_vector(7 downto 0);
    procedure write_reg(a : natural; v : std_logic_vector(7 downto 0)) is begin
      st.busy <= '1'; start; send(std_logic_vector(to_unsigned(a, 7)) & '0', acked);
      if acked then send(v, acked); else st.nacks <= st.nacks + 1; end if;
      stop; st.busy <= '0'; st.last <= v;
    end;
    procedure read_reg(a : natural) is begin
      st.busy <= '1'; start; send(std_logic_vector(to_unsigned(a, 7)) & '1', acked);
      if acked then recv(rx); st.last <= rx; else st.nacks <= st.nacks + 1; end if;
      stop; st.busy <= '0';
    end;
  begin
    scl <= 'H'; sda <= 'H'; wait for 20 ns;
    report "reset d0=" & to_hstring(d0) & " d1=" & to_hstring(d1) & " sda=" & std_logic'image(sda);
    write_reg(16#20#, x"C3");
    report "after write d0=" & to_hstring(d0) & " h0=" & integer'image(h0) & " busy=" & std_logic'image(busy);
    read_reg(16#23#);
    report "read t1 last=" & to_hstring(last) & " h1=" & integer'image(h1);
    write_reg(16#23#, x"3C"); read_reg(16#23#);
    report "t1 d1=" & to_hstring(d1) & " last=" & to_hstring(last);
    write_reg(16#30#, x"FF");
    report "nacks=" & integer'image(nacks) & " h0=" & integer'image(h0) & " h1=" & integer'image(h1);
    assert nacks = 1 report "expected one nack" severity error;
    wait;
  end process;
end;
