library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity fifo is
  generic (aw : integer := 2; dw : integer := 8);
  port (
    clk, rst : in std_logic;
    wr, rd   : in std_logic;
    din      : in std_logic_vector(dw - 1 downto 0);
    dout     : out std_logic_vector(dw - 1 downto 0);
    full, empty : out std_logic
  );
end entity;

architecture rtl of fifo is
  type mem_t is array (0 to 2 ** aw - 1) of std_logic_vector(dw - 1 downto 0);
  signal mem : mem_t;
  signal wp, rp : std_logic_vector(aw downto 0);
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      if rst = '1' then
        wp <= (others => '0');
        rp <= (others => '0');
      else
        if wr = '1' and not (wp(aw) /= rp(aw) and wp(aw - 1 downto 0) = rp(aw - 1 downto 0)) then
          mem(conv_integer(wp(aw - 1 downto 0))) <= din;
          wp <= wp + 1;
        end if;
        if rd = '1' and wp /= rp then
          rp <= rp + 1;
        end if;
      end if;
    end if;
  end process;
  dout <= mem(conv_integer(rp(aw - 1 downto 0)));
  full <= '1' when wp(aw) /= rp(aw) and wp(aw - 1 downto 0) = rp(aw - 1 downto 0) else '0';
  empty <= '1' when wp = rp else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_arith.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst, wr, rd, full, empty : std_logic := '0';
  signal din, dout : std_logic_vector(7 downto 0) := (others => '0');
  procedure cycle(signal c : out std_logic) is
  begin
    wait for 5 ns;
    c <= '1';
    wait for 5 ns;
    c <= '0';
  end procedure;
begin
  dut : entity work.fifo generic map (aw => 2, dw => 8) port map (clk, rst, wr, rd, din, dout, full, empty);

  process
    variable expect : integer := 10;
  begin
    rst <= '1';
    cycle(clk);
    rst <= '0';
    wait for 1 ns;
    report "after reset empty=" & std_logic'image(empty) & " full=" & std_logic'image(full);
    wr <= '1';
    for i in 10 to 15 loop
      din <= conv_std_logic_vector(i, 8);
      cycle(clk);
      wait for 1 ns;
      report "wrote " & integer'image(i) & " full=" & std_logic'image(full) & " empty=" & std_logic'image(empty);
    end loop;
    wr <= '0';
    rd <= '1';
    while empty = '0' loop
      assert conv_integer(dout) = expect report "read " & integer'image(conv_integer(dout)) & " expected "
        & integer'image(expect) severity error;
      report "read " & integer'image(conv_integer(dout));
      expect := expect + 1;
      cycle(clk);
      wait for 1 ns;
    end loop;
    rd <= '0';
    report "drained, next would be " & integer'image(expect);
    wait;
  end process;
end architecture;
