-- A fully pipelined restoring divider: one for-generate stage per quotient
-- bit, each stage a registered record (partial remainder, divisor, quotient
-- so far, a tag and valid); division by zero flagged through the pipeline;
-- signed division wraps the unsigned core with sign handling and rem/mod
-- fix-ups. The bench streams operands and checks against / rem and mod.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package div_pkg is
  constant W : positive := 8;
  type stage_t is record
    valid : std_logic;
    tag : unsigned(3 downto 0);
    rem_part : unsigned(W downto 0);
    dividend : unsigned(W - 1 downto 0);
    divisor : unsigned(W - 1 downto 0);
    quotient : unsigned(W - 1 downto 0);
    by_zero : std_logic;
    neg_q, neg_r : std_logic;
  end record;
  constant STAGE_EMPTY : stage_t := ('0', (others => '0'), (others => '0'), (others => '0'), (others => '0'),
                                     (others => '0'), '0', '0', '0');
  type stage_array is array (natural range <>) of stage_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.div_pkg.all;

entity sdiv_pipe is
  port (
    clk : in std_logic;
    in_valid : in std_logic;
    in_tag : in unsigned(3 downto 0);
    a, b : in signed(W - 1 downto 0);
    out_valid : out std_logic;
    out_tag : out unsigned(3 downto 0);
    q, r : out signed(W - 1 downto 0);
    div_zero : out std_logic);
end entity;

architecture rtl of sdiv_pipe is
  signal st : stage_array(0 to W) := (others => STAGE_EMPTY);
begin
  -- stage 0: magnitudes and signs
  process (clk)
  begin
    if rising_edge(clk) then
      st(0) <= STAGE_EMPTY;
      st(0).valid <= in_valid;
      st(0).tag <= in_tag;
      st(0).dividend <= unsigned(abs a);
      st(0).divisor <= unsigned(abs b);
      st(0).by_zero <= '1' when b = 0 else '0';
      st(0).neg_q <= a(W - 1) xor b(W - 1);
      st(0).neg_r <= a(W - 1);
    end if;
  end process;

  stages : for k in 1 to W generate
    process (clk)
      variable s : stage_t;
      variable trial : unsigned(W downto 0);
    begin
      if rising_edge(clk) then
        s := st(k - 1);
        -- bring down the next dividend bit, from the top
        trial := s.rem_part(W - 1 downto 0) & s.dividend(W - k);
        if trial >= ('0' & s.divisor) then
          s.rem_part := trial - ('0' & s.divisor);
          s.quotient(W - k) := '1';
        else
          s.rem_part := trial;
        end if;
        st(k) <= s;
      end if;
    end process;
  end generate;

  out_valid <= st(W).valid;
  out_tag <= st(W).tag;
  div_zero <= st(W).by_zero;
  q <= -signed(st(W).quotient) when st(W).neg_q = '1' else signed(st(W).quotient);
  r <= -signed(st(W).rem_part(W - 1 downto 0)) when st(W).neg_r = '1' else signed(st(W).rem_part(W - 1 downto 0));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.div_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal in_valid : std_logic := '0';
  signal in_tag, out_tag : unsigned(3 downto 0) := (others => '0');
  signal a, b, q, r : signed(7 downto 0) := (others => '0');
  signal out_valid, dz : std_logic;
  signal done : boolean := false;
  type int_array is array (natural range <>) of integer;
  constant AS : int_array := (100, -100, 100, -100, 7, -128, 127, 0, 55, -1, 99, -77);
  constant BS : int_array := (7, 7, -7, -7, 0, 3, -128, 5, 55, 1, 100, -3);
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.sdiv_pipe port map (clk, in_valid, in_tag, a, b, out_valid, out_tag, q, r, dz);

  feed : process
  begin
    for i in AS'range loop
      wait until falling_edge(clk);
      a <= to_signed(AS(i), 8);
      b <= to_signed(BS(i), 8);
      in_tag <= to_unsigned(i, 4);
      in_valid <= '1';
    end loop;
    wait until falling_edge(clk);
    in_valid <= '0';
    wait;
  end process;

  check : process
    variable seen : natural := 0;
    variable i : natural;
    variable m : integer;
  begin
    while seen < AS'length loop
      wait until falling_edge(clk);
      if out_valid = '1' then
        i := to_integer(out_tag);
        if BS(i) = 0 then
          assert dz = '1' report "divide by zero not flagged" severity error;
          report integer'image(AS(i)) & " / 0: flagged";
        else
          assert to_integer(q) = AS(i) / BS(i) and to_integer(r) = AS(i) rem BS(i)
            report integer'image(AS(i)) & " / " & integer'image(BS(i)) & " gave " & integer'image(to_integer(q))
              & " rem " & integer'image(to_integer(r)) severity error;
          -- mod from rem: takes the divisor's sign
          m := to_integer(r);
          if m /= 0 and ((m < 0) /= (BS(i) < 0)) then m := m + BS(i); end if;
          assert m = AS(i) mod BS(i) severity error;
          report integer'image(AS(i)) & " / " & integer'image(BS(i)) & " = " & integer'image(to_integer(q))
            & " rem " & integer'image(to_integer(r)) & " mod " & integer'image(m);
        end if;
        seen := seen + 1;
      end if;
    end loop;
    done <= true;
    wait;
  end process;
end architecture;
