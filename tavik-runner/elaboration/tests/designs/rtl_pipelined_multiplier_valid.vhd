-- Three-stage pipelined signed multiplier with a valid bit travelling
-- alongside the data; partial products are formed on 8-bit halves.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity pipe_mult is
  generic (W : positive := 16);
  port (
    clk : in std_logic;
    in_valid : in std_logic;
    a, b : in signed(W - 1 downto 0);
    out_valid : out std_logic;
    p : out signed(2 * W - 1 downto 0)
  );
end entity;

architecture rtl of pipe_mult is
  constant H : natural := W / 2;
  signal v : std_logic_vector(1 to 3) := (others => '0');
  signal a1, b1 : signed(W - 1 downto 0);
  signal hi, lo : signed(W + H downto 0);
  signal prod : signed(2 * W - 1 downto 0);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      v <= in_valid & v(1 to 2);
      -- stage 1: register operands
      a1 <= a;
      b1 <= b;
      -- stage 2: a * high half (signed) and a * low half (unsigned)
      hi <= resize(a1 * b1(W - 1 downto H), W + H + 1);
      lo <= resize(a1 * signed('0' & b1(H - 1 downto 0)), W + H + 1);
      -- stage 3: combine
      prod <= shift_left(resize(hi, 2 * W), H) + resize(lo, 2 * W);
    end if;
  end process;
  out_valid <= v(3);
  p <= prod;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  constant W : positive := 16;
  signal clk, iv, ov : std_logic := '0';
  signal a, b : signed(W - 1 downto 0) := (others => '0');
  signal p : signed(2 * W - 1 downto 0);
  type int_list is array (natural range <>) of integer;
  constant AS : int_list := (3, -7, 32767, -32768, 1234, -1, 0, 255);
  constant BS : int_list := (5, 9, 32767, -32768, -4321, -1, 77, 256);
  signal checked, errors : natural := 0;
begin
  dut : entity work.pipe_mult generic map (W) port map (clk, iv, a, b, ov, p);
  clk <= not clk after 5 ns;

  check : process (clk)
    variable expected : int_list(AS'range);
    variable e : signed(2 * W - 1 downto 0);
  begin
    if rising_edge(clk) and ov = '1' then
      e := to_signed(AS(checked), W) * to_signed(BS(checked), W);
      if p /= e then
        report "product " & integer'image(checked) & " got " & to_hstring(p) & " expected " & to_hstring(e)
          severity error;
        errors <= errors + 1;
      end if;
      checked <= checked + 1;
    end if;
  end process;

  stim : process
  begin
    for i in AS'range loop
      a <= to_signed(AS(i), W);
      b <= to_signed(BS(i), W);
      iv <= '1';
      wait until rising_edge(clk);
      if i = 3 then
        iv <= '0';
        wait until rising_edge(clk);
      end if;
    end loop;
    iv <= '0';
    for i in 1 to 5 loop
      wait until rising_edge(clk);
    end loop;
    report "checked " & integer'image(checked) & " errors " & integer'image(errors)
      & " last " & integer'image(to_integer(p));
    std.env.finish;
    wait;
  end process;
end architecture;
