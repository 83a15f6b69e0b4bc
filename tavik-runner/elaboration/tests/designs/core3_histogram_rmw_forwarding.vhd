-- A histogram core: each input sample increments a bin in a RAM through a
-- three-stage read-modify-write pipeline (read, add, write back); back-to-
-- back hits on the same bin are forwarded from the later stages so no count
-- is lost. A clear sweep zeroes the bins; the bench compares with a model.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity histogram is
  generic (BIN_BITS : positive := 3; COUNT_W : positive := 10);
  port (
    clk, rst : in std_logic;
    valid : in std_logic;
    sample : in unsigned(BIN_BITS - 1 downto 0);
    rd_bin : in unsigned(BIN_BITS - 1 downto 0);
    rd_count : out unsigned(COUNT_W - 1 downto 0);
    clearing : out std_logic);
end entity;

architecture rtl of histogram is
  type ram_t is array (0 to 2 ** BIN_BITS - 1) of unsigned(COUNT_W - 1 downto 0);
  signal ram : ram_t := (others => (others => '0'));
  type stage_t is record
    valid : std_logic;
    bin : unsigned(BIN_BITS - 1 downto 0);
    count : unsigned(COUNT_W - 1 downto 0);
  end record;
  constant EMPTY : stage_t := ('0', (others => '0'), (others => '0'));
  signal s1, s2, s3 : stage_t := EMPTY;      -- read, add, the last write
  signal clr_addr : unsigned(BIN_BITS - 1 downto 0) := (others => '0');
  signal clr : std_logic := '1';
begin
  clearing <= clr;
  rd_count <= ram(to_integer(rd_bin));

  process (clk)
    variable cur : unsigned(COUNT_W - 1 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        clr <= '1';
        clr_addr <= (others => '0');
        s1 <= EMPTY;
        s2 <= EMPTY;
        s3 <= EMPTY;
      elsif clr = '1' then
        ram(to_integer(clr_addr)) <= (others => '0');
        clr_addr <= clr_addr + 1;
        if clr_addr = 2 ** BIN_BITS - 1 then
          clr <= '0';
        end if;
      else
        -- stage 1: read
        s1 <= (valid, sample, ram(to_integer(sample)));
        -- stage 2: add, forwarding the previous add and the write that raced stage 1's read
        cur := s1.count;
        if s2.valid = '1' and s2.bin = s1.bin then
          cur := s2.count;
        elsif s3.valid = '1' and s3.bin = s1.bin then
          cur := s3.count;
        end if;
        s2 <= (s1.valid, s1.bin, cur + 1);
        -- stage 3: write back
        if s2.valid = '1' then
          ram(to_integer(s2.bin)) <= s2.count;
        end if;
        s3 <= s2;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal valid : std_logic := '0';
  signal sample, rd_bin : unsigned(2 downto 0) := "000";
  signal rd_count : unsigned(9 downto 0);
  signal clearing : std_logic;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.histogram port map (clk, rst, valid, sample, rd_bin, rd_count, clearing);

  process
    type counts_t is array (0 to 7) of natural;
    variable model : counts_t := (others => 0);
    variable x : unsigned(7 downto 0) := x"A7";
    variable line_img : string(1 to 40) := (others => ' ');
    variable pos : positive := 1;
  begin
    wait until falling_edge(clk);
    rst <= '0';
    wait until clearing = '0';
    wait until falling_edge(clk);
    -- bursts with repeated bins back to back, then an LFSR spread
    for i in 0 to 59 loop
      if i < 12 then
        sample <= to_unsigned((i / 4) mod 8, 3);          -- 0 0 0 0 1 1 1 1 2 2 2 2
      else
        x := x(6 downto 0) & (x(7) xor x(5) xor x(4) xor x(3));
        sample <= x(2 downto 0);
      end if;
      valid <= '0' when i mod 7 = 6 else '1';
      wait until falling_edge(clk);
      if valid = '1' then
        model(to_integer(sample)) := model(to_integer(sample)) + 1;
      end if;
    end loop;
    valid <= '0';
    for i in 1 to 4 loop
      wait until falling_edge(clk);
    end loop;
    for b in 0 to 7 loop
      rd_bin <= to_unsigned(b, 3);
      wait for 1 ns;
      assert to_integer(rd_count) = model(b)
        report "bin " & integer'image(b) & ": " & integer'image(to_integer(rd_count)) & " /= " & integer'image(model(b))
        severity error;
      line_img(pos to pos + 3) := integer'image(model(b) + 100)(2 to 3) & "  ";
      pos := pos + 4;
    end loop;
    report "histogram: " & line_img(1 to pos - 1);
    wait until falling_edge(clk);
    rst <= '1';
    wait until falling_edge(clk);
    rst <= '0';
    wait until clearing = '0';
    wait for 1 ns;
    rd_bin <= "001";
    wait for 1 ns;
    assert rd_count = 0 report "cleared" severity error;
    done <= true;
    wait;
  end process;
end architecture;
