-- CIC decimator: N integrators at the input rate, decimation by R, N combs (differential delay 1).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dsp_pkg.all;

entity cic_decim is
  generic (
    R     : positive := 4;
    N     : positive := 2;
    IN_W  : positive;
    OUT_W : positive
  );
  port (
    clk       : in  std_ulogic;
    rst       : in  std_ulogic;
    in_valid  : in  std_ulogic;
    din       : in  signed(IN_W - 1 downto 0);
    out_valid : out std_ulogic;
    dout      : out signed(OUT_W - 1 downto 0)
  );
end entity cic_decim;

architecture rtl of cic_decim is
  constant ACC_W : positive := cic_width(IN_W, R, N);
  subtype acc_t is signed(ACC_W - 1 downto 0);
  type acc_array_t is array (1 to N) of acc_t;
  signal integ  : acc_array_t := (others => (others => '0'));
  signal comb_d : acc_array_t := (others => (others => '0'));
  signal phase  : natural range 0 to R - 1 := 0;
begin
  assert OUT_W >= ACC_W report "CIC output narrower than its registers" severity failure;

  process (clk)
    variable iv   : acc_array_t;
    variable c, t : acc_t;
  begin
    if rising_edge(clk) then
      out_valid <= '0';
      if rst = '1' then
        integ  <= (others => (others => '0'));
        comb_d <= (others => (others => '0'));
        phase  <= 0;
      elsif in_valid = '1' then
        iv(1) := integ(1) + resize(din, ACC_W);
        for s in 2 to N loop
          iv(s) := integ(s) + iv(s - 1);
        end loop;
        integ <= iv;
        if phase = R - 1 then
          phase <= 0;
          c := iv(N);
          for s in 1 to N loop
            t         := c - comb_d(s);
            comb_d(s) <= c;
            c         := t;
          end loop;
          dout      <= resize(c, OUT_W);
          out_valid <= '1';
        else
          phase <= phase + 1;
        end if;
      end if;
    end if;
  end process;
end architecture rtl;
