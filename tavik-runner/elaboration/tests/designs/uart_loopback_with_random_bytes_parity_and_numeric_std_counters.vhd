library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity uart_tx is
  generic (DIV : positive := 8);
  port (clk, rst : in std_logic; start : in std_logic; data : in std_logic_vector(7 downto 0);
        tx : out std_logic; busy : out std_logic);
end;
architecture rtl of uart_tx is
  signal cnt : unsigned(3 downto 0);
  signal bitn : unsigned(3 downto 0);
  signal sh : std_logic_vector(10 downto 0);
  signal active : std_logic;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        active <= '0'; tx <= '1'; cnt <= (others => '0'); bitn <= (others => '0'); sh <= (others => '1');
      elsif active = '0' then
        if start = '1' then
          sh <= '1' & (xor data) & data & '0';
          active <= '1'; cnt <= (others => '0'); bitn <= (others => '0');
        end if;
      else
        tx <= sh(to_integer(bitn));
        if cnt = DIV - 1 then
          cnt <= (others => '0');
          if bitn = 10 then active <= '0'; else bitn <= bitn + 1; end if;
        else
          cnt <= cnt + 1;
        end if;
      end if;
    end if;
  end process;
  busy <= active or start;
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity uart_rx is
  generic (DIV : positive := 8);
  port (clk, rst, rx : in std_logic; valid : out std_logic; data : out std_logic_vector(7 downto 0); perr : out std_logic);
end;
architecture rtl of uart_rx is
  signal cnt : unsigned(4 downto 0);
  signal bitn : natural range 0 to 10;
  signal sh : std_logic_vector(9 downto 0);
  signal active : boolean;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      valid <= '0';
      if rst = '1' then
        active <= false; cnt <= (others => '0'); bitn <= 0;
      elsif not active then
        if rx = '0' then active <= true; cnt <= to_unsigned(DIV / 2, cnt'length); bitn <= 0; end if;
      else
        if cnt = DIV - 1 then
          cnt <= (others => '0');
          if bitn = 10 then
            active <= false;
            valid <= '1';
            data <= sh(8 downto 1);
            perr <= (xor sh(8 downto 1)) xor sh(9);
          else
            sh <= rx & sh(9 downto 1);
            bitn <= bitn + 1;
          end if;
        else
          cnt <= cnt + 1;
        end if;
      end if;
    end if;
  end process;
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use ieee.math_real.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal start, tx, busy, valid, perr : std_logic := '0';
  signal din, dout : std_logic_vector(7 downto 0) := (others => '0');
  signal stop : boolean := false;
  type byte_fifo is array (0 to 15) of std_logic_vector(7 downto 0);
  signal expected : byte_fifo;
  signal wr, rd : natural := 0;
  signal errors : natural := 0;
begin
  clk <= not clk after 5 ns when not stop;
  utx : entity work.uart_tx generic map (DIV => 8) port map (clk, rst, start, din, tx, busy);
  urx : entity work.uart_rx generic map (DIV => 8) port map (clk, rst, tx, valid, dout, perr);

  driver : process
    variable s1 : positive := 99;
    variable s2 : positive := 12345;
    variable r : real;
    variable gap : natural;
    variable b : std_logic_vector(7 downto 0);
  begin
    wait for 22 ns;
    rst <= '0';
    for i in 0 to 11 loop
      uniform(s1, s2, r);
      b := std_logic_vector(to_unsigned(integer(trunc(r * 256.0)), 8));
      uniform(s1, s2, r);
      gap := integer(floor(r * 5.0));
      wait until falling_edge(clk) and busy = '0';
      for g in 1 to gap loop
        wait until falling_edge(clk);
      end loop;
      din <= b; start <= '1';
      expected(wr mod 16) <= b;
      wr <= wr + 1;
      wait until falling_edge(clk);
      start <= '0';
    end loop;
    wait until rd = 12 for 20 us;
    report "sent " & integer'image(wr) & " received " & integer'image(rd) & " errors " & integer'image(errors);
    stop <= true;
    wait;
  end process;

  monitor : process (clk)
    variable exp : std_logic_vector(7 downto 0);
  begin
    if rising_edge(clk) and valid = '1' then
      exp := expected(rd mod 16);
      if dout /= exp or perr /= '0' then
        errors <= errors + 1;
        report "mismatch got " & to_hstring(dout) & " expected " & to_hstring(exp) & " perr " & std_logic'image(perr) severity error;
      else
        report "byte " & integer'image(rd) & " " & to_hstring(dout) & " = " & integer'image(to_integer(unsigned(dout)))
          & " signed " & integer'image(to_integer(signed(dout))) & " ones-parity " & std_logic'image(xor dout);
      end if;
      rd <= rd + 1;
    end if;
  end process;
end;
