-- A bench of a later call over a kept unit of the file with errors and a package of its own file.
use work.good2.all;
use work.cfg_pkg.all;
entity later is
end entity later;

architecture sim of later is
begin
  process
  begin
    report "c*depth=" & integer'image(c * depth);
    wait;
  end process;
end architecture sim;
