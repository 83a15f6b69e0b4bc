-- An SPI master in mode 0 against a slave process, random words from both sides through protected FIFOs that grow by reallocation, nibble coverage bins, a timeout on each transfer and a chip-select check with 'LAST_EVENT.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity spi_master is
  generic (CPOL : std_logic := '0'; CPHA : std_logic := '0'; DIV : positive := 2; W : positive := 8);
  port (clk, rst : in std_logic;
        start : in std_logic; tx : in std_logic_vector(W - 1 downto 0);
        rx : out std_logic_vector(W - 1 downto 0); busy, done : out std_logic;
        sclk, mosi, cs_n : out std_logic; miso : in std_logic);
end entity;
architecture rtl of spi_master is
  type st_t is (IDLE, LEAD, TRAIL, FIN);
  signal st : st_t := IDLE;
  signal sh_tx, sh_rx : std_logic_vector(W - 1 downto 0);
  signal bitn : natural range 0 to W;
  signal div_c : natural range 0 to DIV - 1;
  signal sck : std_logic := CPOL;
begin
  sclk <= sck;
  busy <= '0' when st = IDLE else '1';
  mosi <= sh_tx(W - 1) when st /= IDLE else 'Z';
  process (clk)
  begin
    if rising_edge(clk) then
      done <= '0';
      if rst = '1' then
        st <= IDLE; cs_n <= '1'; sck <= CPOL; div_c <= 0;
      else
        case st is
          when IDLE =>
            cs_n <= '1';
            if start = '1' then
              sh_tx <= tx; bitn <= 0; cs_n <= '0'; st <= LEAD; div_c <= 0;
            end if;
          when LEAD =>
            if div_c = DIV - 1 then
              div_c <= 0; sck <= not sck; st <= TRAIL;
              if CPHA = '0' then sh_rx <= sh_rx(W - 2 downto 0) & miso; end if;
            else div_c <= div_c + 1; end if;
          when TRAIL =>
            if div_c = DIV - 1 then
              div_c <= 0; sck <= not sck;
              if CPHA = '1' then sh_rx <= sh_rx(W - 2 downto 0) & miso; end if;
              sh_tx <= sh_tx(W - 2 downto 0) & '0';
              if bitn = W - 1 then st <= FIN; else bitn <= bitn + 1; st <= LEAD; end if;
            else div_c <= div_c + 1; end if;
          when FIN =>
            rx <= sh_rx; done <= '1'; cs_n <= '1'; st <= IDLE;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
package spi_tb_pkg is
  subtype word_t is std_logic_vector(7 downto 0);
  type word_arr is array (natural range <>) of word_t;
  type word_arr_ptr is access word_arr;
  type fifo_pt is protected
    procedure put(w : word_t);
    impure function get return word_t;
    impure function n return natural;
    impure function capacity return natural;
  end protected;
  type cov_pt is protected
    procedure sample(w : word_t);
    impure function nibble_hits(i : natural) return natural;
    impure function pct return real;
  end protected;
end package;
package body spi_tb_pkg is
  type fifo_pt is protected body
    variable buf : word_arr_ptr := new word_arr(0 to 1);
    variable rd, cnt : natural := 0;
    procedure put(w : word_t) is
      variable nb : word_arr_ptr;
    begin
      if cnt = buf'length then
        nb := new word_arr(0 to 2 * buf'length - 1);
        for i in 0 to cnt - 1 loop nb(i) := buf((rd + i) mod buf'length); end loop;
        deallocate(buf);
        buf := nb; rd := 0;
      end if;
      buf((rd + cnt) mod buf'length) := w;
      cnt := cnt + 1;
    end procedure;
    impure function get return word_t is
      variable w : word_t;
    begin
      w := buf(rd); rd := (rd + 1) mod buf'length; cnt := cnt - 1;
      return w;
    end function;
    impure function n return natural is begin return cnt; end function;
    impure function capacity return natural is begin return buf'length; end function;
  end protected body;
  type cov_pt is protected body
    variable hits : integer_vector(0 to 15) := (others => 0);
    procedure sample(w : word_t) is
      variable k : natural := 0;
    begin
      for i in 7 downto 4 loop
        k := k * 2;
        if w(i) = '1' then k := k + 1; end if;
      end loop;
      hits(k) := hits(k) + 1;
    end procedure;
    impure function nibble_hits(i : natural) return natural is begin return hits(i); end function;
    impure function pct return real is
      variable c : natural := 0;
    begin
      for i in hits'range loop if hits(i) > 0 then c := c + 1; end if; end loop;
      return real(c) * 100.0 / 16.0;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.spi_tb_pkg.all;
entity tb is end entity;
architecture sim of tb is
  constant T : time := 10 ns;
  signal clk, rst : std_logic := '1';
  signal start, busy, done, sclk, mosi, cs_n, miso : std_logic := '0';
  signal tx, rx : word_t := (others => '0');
  signal running : boolean := true;
  shared variable to_slave, from_slave : fifo_pt;
  shared variable cov : cov_pt;
  signal errors : natural := 0;
  signal slave_bytes : natural := 0;
begin
  clk <= not clk after T / 2 when running;
  dut : entity work.spi_master generic map (DIV => 3)
    port map (clk => clk, rst => rst, start => start, tx => tx, rx => rx, busy => busy, done => done,
              sclk => sclk, mosi => mosi, cs_n => cs_n, miso => miso);

  -- mode 0 slave: samples mosi on rising sclk, shifts miso on falling sclk
  slave : process
    variable sh_in, sh_out : word_t;
    variable b : natural;
  begin
    miso <= 'Z';
    wait until cs_n = '0';
    sh_out := from_slave.get;
    miso <= sh_out(7);
    b := 0;
    while cs_n = '0' loop
      wait until rising_edge(sclk) or cs_n = '1';
      exit when cs_n = '1';
      sh_in := sh_in(6 downto 0) & mosi;
      b := b + 1;
      wait until falling_edge(sclk) or cs_n = '1';
      sh_out := sh_out(6 downto 0) & '0';
      if cs_n = '0' then miso <= sh_out(7); end if;
    end loop;
    if b /= 8 then
      report "slave saw " & integer'image(b) & " bits" severity error;
    end if;
    to_slave.put(sh_in);
    slave_bytes <= slave_bytes + 1;
  end process;

  stim : process
    variable s1, s2 : positive := 2024;
    variable u : real;
    variable m, s : word_t;
    variable exp_m : word_t;
    variable t0 : time;
    procedure xfer(w_m, w_s : word_t) is
    begin
      from_slave.put(w_s);
      wait until rising_edge(clk);
      tx <= w_m; start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      t0 := now;
      wait until done = '1' for 2 us;
      if done /= '1' then
        report "transfer timeout" severity failure;
      end if;
      wait for 0 ns;
      cov.sample(rx);
      if rx /= w_s then
        errors <= errors + 1;
        report "master got " & to_hstring(rx) & " expected " & to_hstring(w_s) severity error;
      end if;
    end procedure;
  begin
    wait for 3 * T;
    rst <= '0';
    for i in 1 to 24 loop
      uniform(s1, s2, u); m := std_logic_vector(to_unsigned(integer(floor(u * 256.0)), 8));
      uniform(s1, s2, u); s := std_logic_vector(to_unsigned(integer(floor(u * 256.0)), 8));
      xfer(m, s);
      wait for 0 ns;
      exp_m := to_slave.get;
      if exp_m /= m then
        report "slave got " & to_hstring(exp_m) & " expected " & to_hstring(m) severity error;
      end if;
      if i mod 8 = 0 then
        report "after " & integer'image(i) & ": last took " & time'image(now - t0) & ", coverage " & to_string(cov.pct, 1) &
               "%, fifo capacity " & integer'image(from_slave.capacity);
      end if;
    end loop;
    for i in 0 to 15 loop
      if cov.nibble_hits(i) = 0 then report "nibble " & to_hstring(to_unsigned(i, 4)) & " never seen"; end if;
    end loop;
    report "done: errors " & integer'image(errors) & " slave bytes " & integer'image(slave_bytes) & " at " & time'image(now);
    running <= false;
    wait;
  end process;

  cs_check : process (cs_n)
  begin
    if cs_n = '1' and cs_n'event and now > 0 ns then
      assert sclk = '0' report "sclk not idle at cs release" severity error;
      assert sclk'last_event >= T report "sclk moved " & time'image(sclk'last_event) & " before cs release" severity warning;
    end if;
  end process;
end architecture;
