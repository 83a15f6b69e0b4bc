-- Instances of one recorder entity write binary files of elements sized by their generics, through
-- file types and files declared in the architecture; the bench reads them back with its own types.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity recorder is
  generic (W : positive; NAME : string; N : positive);
  port (clk : in std_logic; d : in std_logic_vector(W - 1 downto 0); done : out boolean := false);
end entity;
architecture rtl of recorder is
  subtype word is std_logic_vector(W - 1 downto 0);
  type word_file is file of word;
  type rec_t is record
    v : word;
    idx : integer range 0 to N;
  end record;
  type rec_file is file of rec_t;
  file wf : word_file open write_mode is NAME & ".bin";
  file rf : rec_file open write_mode is NAME & "_r.bin";
begin
  process
    variable k : natural := 0;
  begin
    while k < N loop
      wait until rising_edge(clk);
      write(wf, d);
      write(rf, (d, k));
      k := k + 1;
    end loop;
    file_close(wf);
    file_close(rf);
    done <= true;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal cnt : unsigned(11 downto 0) := x"0F0";
  signal done5, done12 : boolean;
  subtype w5 is std_logic_vector(4 downto 0);
  type w5_file is file of w5;
  type r12 is record
    v : std_logic_vector(11 downto 0);
    idx : integer range 0 to 3;
  end record;
  type r12_file is file of r12;
begin
  clk <= not clk after 5 ns when not (done5 and done12);
  cnt <= cnt + 7 when rising_edge(clk);
  u5 : entity work.recorder generic map (5, "w5", 4) port map (clk, std_logic_vector(cnt(4 downto 0)), done5);
  u12 : entity work.recorder generic map (12, "w12", 3) port map (clk, std_logic_vector(cnt), done12);
  process
    file f : w5_file;
    file g : r12_file;
    variable v : std_logic_vector(4 downto 0);
    variable r : r12;
  begin
    wait until done5 and done12;
    file_open(f, "w5.bin");
    while not endfile(f) loop read(f, v); report "w5 " & to_string(v); end loop;
    file_close(f);
    file_open(g, "w12_r.bin");
    while not endfile(g) loop read(g, r); report "w12 " & to_hstring(r.v) & " " & integer'image(r.idx); end loop;
    file_close(g);
    wait;
  end process;
end architecture;
