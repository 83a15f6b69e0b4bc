library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sha256_pkg.all;

-- A SHA-256 core doing one round a cycle: a block is taken while ready is high; first starts a new
-- message from the initial hash. The digest after the block shows with done.
entity sha256_core is
  port (
    clk      : in  std_logic;
    rst      : in  std_logic;
    valid    : in  std_logic;
    first    : in  std_logic;
    blk      : in  block_t;
    ready    : out std_logic;
    done     : out std_logic;
    digest   : out digest_t
  );
end entity;

architecture rtl of sha256_core is
  signal busy  : boolean := false;
  signal round : natural range 0 to 64 := 0;
  signal h     : word_array_t(0 to 7) := H0;
  signal v     : word_array_t(0 to 7);     -- a to h
  signal w     : word_array_t(0 to 15);    -- the last sixteen schedule words, w(0) the current one
begin
  ready  <= '0' when busy or rst = '1' else '1';
  digest <= to_digest(h);

  process (clk)
    variable t1, t2, next_w : word_t;
    variable start : word_array_t(0 to 7);
  begin
    if rising_edge(clk) then
      done <= '0';
      if rst = '1' then
        busy <= false;
        h    <= H0;
      elsif not busy then
        if valid = '1' then
          start := h;
          if first = '1' then
            start := H0;
            h     <= H0;
          end if;
          v <= start;
          for i in 0 to 15 loop
            w(i) <= unsigned(blk(511 - 32 * i downto 480 - 32 * i));
          end loop;
          round <= 0;
          busy  <= true;
        end if;
      elsif round < 64 then
        t1 := v(7) + big_sigma1(v(4)) + ch(v(4), v(5), v(6)) + K(round) + w(0);
        t2 := big_sigma0(v(0)) + maj(v(0), v(1), v(2));
        v <= (t1 + t2, v(0), v(1), v(2), v(3) + t1, v(4), v(5), v(6));
        next_w := small_sigma1(w(14)) + w(9) + small_sigma0(w(1)) + w(0);
        w <= w(1 to 15) & next_w;
        round <= round + 1;
      else
        for i in 0 to 7 loop
          h(i) <= h(i) + v(i);
        end loop;
        busy <= false;
        done <= '1';
      end if;
    end if;
  end process;
end architecture;
