library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.util_pkg.all;

-- counts the bytes of each packet on a stream of any width, and classifies its first byte
entity byte_counter is
  port (
    clk, rst : in std_logic;
    s        : in stream_t;
    ready    : in std_logic;
    count    : out natural;
    kind     : out std_logic_vector(1 downto 0);
    done     : out std_logic);
end entity;

architecture rtl of byte_counter is
  constant BYTES : positive := s.keep'length;
  signal acc : natural := 0;
  signal first : boolean := true;
begin
  assert s.data'length = 8 * BYTES report "data and keep widths disagree" severity failure;

  process (clk)
    variable b0 : std_logic_vector(7 downto 0);
  begin
    if rising_edge(clk) then
      done <= '0';
      if rst = '1' then
        acc <= 0;
        first <= true;
      elsif s.valid = '1' and ready = '1' then
        if first then
          b0 := s.data(7 downto 0);
          case? b0 is
            when "1-------" => kind <= "11";
            when "01------" => kind <= "10";
            when "001-----" => kind <= "01";
            when others => kind <= "00";
          end case?;
        end if;
        if s.last = '1' then
          count <= acc + popcount(s.keep);
          acc <= 0;
          first <= true;
          done <= '1';
        else
          acc <= acc + popcount(s.keep);
          first <= false;
        end if;
      end if;
    end if;
  end process;
end architecture;
